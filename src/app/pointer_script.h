// The scripted pointer of the events file: the mouse's primary button,
// handed to the input facility's queue (engine/input/input_system.h), so the
// game sees it exactly as it sees a real mouse: pointer events on colliders,
// Input::GetMouseButton, the pointer's position.
//
// Positions are given as points of the play plane and turned into screen
// pixels through the main camera when each event is queued, between two
// frames: the next frame's input phase, which reads the event, sees the
// camera as it stands then, so it finds the same point again.
//
// One event a frame: a drag presses on the first frame and moves on each of
// the following ones; a tap presses and lifts on the next. AfterFrame hands
// out the next pending event; Busy says whether the pointer still has one to
// hand out or handed one out this frame (a press and its lift, or the last
// move and a lift, never share a frame).
#pragma once

#include <deque>

#include "platform/math.h"

class PointerScript {
 public:
  // Presses at `from` on the next frame, then moves in `steps` equal moves
  // to `to`, one a frame. The button stays held.
  void Drag(Vec2 from, Vec2 to, int steps);
  // Lifts the button where the pointer stands (nothing if it is not held).
  void Release();
  // Presses at `at` on the next frame and lifts it on the one after.
  void Tap(Vec2 at);
  bool Busy() const { return !pending_.empty() || queuedThisFrame_; }
  bool Held() const { return held_; }
  // Between frames: the next pending event goes to the input queue.
  void AfterFrame();

 private:
  enum class Kind { Press, Move, Lift };
  struct Step {
    Kind kind;
    Vec2 world;
  };
  void Queue(const Step& step);

  std::deque<Step> pending_;
  bool queuedThisFrame_ = false;
  bool held_ = false;
  Vec2 screen_;  // where the pointer was last put, in screen pixels
};
