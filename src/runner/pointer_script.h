// The scripted pointers of the events file: the mouse's primary button, a
// tap finger, two pinch fingers and the wheel, handed to the input
// facility's queue (engine/input/input_system.h), so the game sees them
// exactly as it sees a real mouse or real touches: pointer events on
// colliders, presses on the interface, Input::GetMouseButton and the
// touches. It works the same on the headless runtime and in the window.
//
// Each pointer (Hand) plays its own steps, one a frame: whatever a call
// queues at once is read by the next frame's input phase, and AfterFrame,
// between two frames, hands out each pointer's next step. So an event run
// at the end of frame F puts its first input on frame F + 1.
//   mouse     Drag presses on the first frame and moves on each of the
//             following ones; Release lifts; Tap presses and lifts on the
//             next. Positions are points of the play plane, turned into
//             screen pixels through the main camera when each step is
//             queued: the next input phase sees the camera as it stands
//             then, so it finds the same point again.
//   finger    FingerTap puts finger kTapFinger down at a screen pixel and
//             lifts it on the next frame.
//   pinch     Pinch puts fingers kPinchFingers down, moves them in
//             kPinchMoves equal moves, one a frame, and lifts them on the
//             frame after the last.
//   Wheel     queued at once; it takes no pointer.
// Then adds a step of the verb's own to a pointer (the tap on a card once
// the page control has answered); it may queue more, which follow it, and
// may refuse, which stops the run.
//
// Busy(hand) says whether the pointer still has a step to hand out or
// handed one out this frame (a press and its lift, or the last move and a
// lift, never share a frame).
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>

#include "platform/math.h"

class PointerScript {
 public:
  enum class Hand { kNone, kMouse, kFinger, kPinch };

  static constexpr int kTapFinger = 8;
  static constexpr int kPinchFingers[2] = {9, 10};
  static constexpr int kPinchMoves = 6;

  // The mouse: presses at `from` on the next frame, then moves in `steps`
  // equal moves to `to`, one a frame. The button stays held.
  void Drag(Vec2 from, Vec2 to, int steps);
  // Lifts the button where the pointer stands (nothing if it is not held).
  void Release();
  // Presses at `at` on the next frame and lifts it on the one after.
  void Tap(Vec2 at);

  // The tap finger, at screen pixel `at` (origin bottom-left, y up).
  void FingerTap(Vec2 at);
  // Two fingers level around screen pixel `centre`, from `d0` to `d1`
  // pixels apart.
  void Pinch(Vec2 centre, float d0, float d1);
  void Wheel(float notches);

  // "" or why the run cannot go on; messages start with `where`.
  using Step = std::function<std::string(PointerScript&)>;
  void Then(Hand hand, std::string where, Step step);

  bool Busy(Hand hand) const;
  bool Held() const { return held_; }
  // Between frames: each pointer's next step. "" or the first refusal.
  std::string AfterFrame();

 private:
  struct Pending {
    Step step;
    std::string where;  // for a step that may refuse
  };
  struct Track {
    std::deque<Pending> pending;
    bool queuedThisFrame = false;
  };
  Track& Of(Hand hand) { return tracks_[static_cast<std::size_t>(hand)]; }
  const Track& Of(Hand hand) const { return tracks_[static_cast<std::size_t>(hand)]; }
  void Later(Hand hand, Step step) { Of(hand).pending.push_back({std::move(step), ""}); }
  void MouseAt(Vec2 world, bool press);

  std::array<Track, 4> tracks_;
  bool held_ = false;
  Vec2 mouse_;  // where the mouse was last put, in screen pixels
};
