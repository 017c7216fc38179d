// A script of timed input for headless runs: touch, mouse and wheel events
// due at a frame number or at a moment of the clock.
//
// Frames count from 1, as Time::FrameCount() reads during that frame: an
// event at frame 1 is seen by the input phase of the first frame. Moments
// are seconds of unscaled time since the start (the clock, not game time),
// so a paused game still gets the taps that resume it; an event at t is seen
// by the first frame whose clock reads t or later.
//
// Collect hands out, in the order they were added, every event whose frame
// or moment has come; each event is handed out once. The same script gives
// the same events on every run.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/input/input_frame.h"

namespace engine {

class InputScript {
 public:
  InputScript& AtFrame(int frame, const InputEvent& event);
  InputScript& AtTime(double seconds, const InputEvent& event);

  // A finger put down at `frame` and lifted at `frame + 1`.
  InputScript& Tap(int frame, int finger, Vec2 at);
  // A finger put down at `frame`, moved in a straight line to `to` in
  // `steps` equal moves on the frames after it, and lifted on the frame after
  // the last move, at `to`.
  InputScript& Drag(int frame, int finger, Vec2 from, Vec2 to, int steps);
  // The same with the mouse's primary button.
  InputScript& MouseDrag(int frame, Vec2 from, Vec2 to, int steps);

  void Collect(int frame, double clockSeconds, InputFrame& out);
  std::size_t Remaining() const;
  bool Done() const { return Remaining() == 0; }

 private:
  struct Entry {
    bool byFrame = true;
    int frame = 0;
    double seconds = 0;
    InputEvent event;
    bool handedOut = false;
  };
  std::vector<Entry> entries_;
  std::size_t firstPending_ = 0;
};

}  // namespace engine
