// Leaving on SIGINT, SIGTERM and SIGHUP (the terminal that started the game
// closed) as a desktop program should: the frame in
// progress ends, the window and the sound device close, and the process
// exits with 128 + the signal's number, as a shell reports a process that a
// signal ended.
//
// CatchQuitSignals runs first thing in main, before SDL starts (SDL then
// leaves these signals to us). The handler only notes the first signal; the
// frame loop asks QuitSignal() and stops. A second signal while the game is
// still closing ends the process at once, by the signal's default action.
// A signal the process was started with ignored (a background job, nohup)
// stays ignored.
#pragma once

namespace engine {

void CatchQuitSignals();
// The signal that asked the process to end (SIGINT, SIGTERM or SIGHUP), or 0.
int QuitSignal();

}  // namespace engine
