#include "engine/sdl/quit_signals.h"

#include <csignal>
#include <initializer_list>

namespace engine {

namespace {
volatile std::sig_atomic_t gSignal = 0;

// Only what is safe inside a signal handler: a flag, and for a second
// signal the default action again.
extern "C" void OnQuitSignal(int sig) {
  if (gSignal != 0) {
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    return;
  }
  gSignal = sig;
}
}  // namespace

void CatchQuitSignals() {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Restarted system calls: a signal must not fail a file being written.
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, nullptr);
  }
}

int QuitSignal() { return gSignal; }

}  // namespace engine
