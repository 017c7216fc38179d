// The per-frame state of touches, mouse buttons, pointer position, wheel,
// keys and the window's focus,
// built from the raw events of each frame (platform/input.h describes what
// the state means to game code).
//
// Advance(events) makes the next frame's state, in this order:
//   1. touches that ended last frame are dropped; the others keep their
//      position as the start of this frame's movement;
//   2. the button and key edges, the wheel and the focus loss of last frame
//      are cleared;
//   3. the events held back last frame, then the new ones, are applied in
//      order. An event that would undo, within one frame, a change made in
//      that frame (the lift of a finger that touched down this frame, the
//      release of a button or key pressed this frame, a new touch with the id
//      of a finger lifted this frame, a press of a button or key released
//      this frame) is
//      held back, with every event after it, for the next frame, so that no
//      press or release goes unseen. Mouse events made up from touches are
//      dropped;
//   4. touch phases and deltas are worked out, then the primary button from
//      the real button and the fingers, then the pointer position.
#pragma once

#include <array>
#include <vector>

#include "engine/input/input_frame.h"
#include "platform/input.h"

namespace engine {

class InputState {
 public:
  static constexpr int kButtons = 3;

  void Advance(const std::vector<InputEvent>& events);

  const std::vector<Touch>& Touches() const { return touches_; }
  Vec2 MousePosition() const { return mousePosition_; }
  // Combined with the fingers for button 0 (platform/input.h).
  bool Held(int button) const { return Valid(button) && held_[button]; }
  bool Pressed(int button) const { return Valid(button) && held_[button] && !wasHeld_[button]; }
  bool Released(int button) const { return Valid(button) && !held_[button] && wasHeld_[button]; }
  Vec2 Wheel() const { return wheel_; }
  bool KeyHeld(Key key) const { return keyHeld_[KeyIndex(key)]; }
  bool KeyPressed(Key key) const { return keyPressed_[KeyIndex(key)]; }
  bool FocusLost() const { return focusLost_; }

  // The real mouse alone, for pointer events: its position and the primary
  // button's state and edges this frame.
  Vec2 RealMousePosition() const { return realPosition_; }
  Vec2 RealMouseDelta() const { return realPosition_ - realPositionBefore_; }
  bool RealPrimaryHeld() const { return realHeld_[0]; }
  bool RealPrimaryPressed() const { return realPressed_[0]; }
  bool RealPrimaryReleased() const { return realReleased_[0]; }
  // Events held back for the next frame.
  std::size_t HeldBackCount() const { return heldBack_.size(); }

 private:
  struct TouchRecord {
    Touch touch;
    Vec2 startOfFrame;
    bool began = false;
    bool ended = false;
  };
  static constexpr int kKeys = 1;
  static bool Valid(int button) { return button >= 0 && button < kButtons; }
  static bool ValidKey(int key) { return key >= 0 && key < kKeys; }
  static std::size_t KeyIndex(Key key) { return static_cast<std::size_t>(key); }
  // Applies one event; false if it must wait for the next frame.
  bool Apply(const InputEvent& e);
  TouchRecord* FindTouch(int id);

  std::vector<TouchRecord> records_;
  std::vector<Touch> touches_;
  std::vector<InputEvent> heldBack_;
  std::array<bool, kButtons> realHeld_{};
  std::array<bool, kButtons> realPressed_{};   // this frame
  std::array<bool, kButtons> realReleased_{};  // this frame
  std::array<bool, kButtons> held_{};
  std::array<bool, kButtons> wasHeld_{};
  Vec2 realPosition_;
  Vec2 realPositionBefore_;
  Vec2 mousePosition_;
  Vec2 wheel_;
  std::array<bool, kKeys> keyHeld_{};
  std::array<bool, kKeys> keyPressed_{};   // this frame
  std::array<bool, kKeys> keyReleased_{};  // this frame
  bool focusLost_ = false;
};

}  // namespace engine
