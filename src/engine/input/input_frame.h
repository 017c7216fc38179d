// The raw input a backend hands to the input facility: the touch, mouse,
// wheel, key and window-focus events that arrived since the last frame, in the order they arrived.
//
// Positions are screen pixels with the origin at the bottom-left corner and
// y up (platform/input.h); a backend converts from its platform's own
// coordinates (normalised touch positions, top-left mouse origins) before it
// queues an event. Wheel movement is in notches.
#pragma once

#include <vector>

#include "platform/input.h"
#include "platform/math.h"

namespace engine {

struct InputEvent {
  enum class Kind {
    TouchDown,
    TouchMove,
    TouchUp,
    MouseMove,
    MouseButtonDown,
    MouseButtonUp,
    Wheel,
    KeyDown,
    KeyUp,
    FocusLost,
  };

  Kind kind = Kind::MouseMove;
  // The finger (touch events; 0 or more, unique while it is down), the
  // button (0 primary, 1 secondary, 2 middle) or the key (the value of its
  // platform/input.h Key).
  int id = 0;
  Vec2 position;  // touch and mouse events
  Vec2 wheel;     // Wheel: notches, y away from the user, x to the right
  // A mouse event the platform made up from a touch. The input facility
  // drops it: the touch itself already stands for the mouse.
  bool fromTouch = false;

  static InputEvent TouchDown(int finger, Vec2 at) { return {Kind::TouchDown, finger, at, {}, false}; }
  static InputEvent TouchMove(int finger, Vec2 at) { return {Kind::TouchMove, finger, at, {}, false}; }
  static InputEvent TouchUp(int finger, Vec2 at) { return {Kind::TouchUp, finger, at, {}, false}; }
  static InputEvent MouseMove(Vec2 at) { return {Kind::MouseMove, 0, at, {}, false}; }
  static InputEvent MouseDown(int button, Vec2 at) { return {Kind::MouseButtonDown, button, at, {}, false}; }
  static InputEvent MouseUp(int button, Vec2 at) { return {Kind::MouseButtonUp, button, at, {}, false}; }
  static InputEvent Scroll(Vec2 notches) { return {Kind::Wheel, 0, {}, notches, false}; }
  static InputEvent KeyDown(Key key) { return {Kind::KeyDown, static_cast<int>(key), {}, {}, false}; }
  static InputEvent KeyUp(Key key) { return {Kind::KeyUp, static_cast<int>(key), {}, {}, false}; }
  // The window lost the keyboard focus or was minimised.
  static InputEvent FocusLost() { return {Kind::FocusLost, 0, {}, {}, false}; }
  // Marks a mouse event as made up from a touch.
  InputEvent FromTouch() const {
    InputEvent copy = *this;
    copy.fromTouch = true;
    return copy;
  }
};

struct InputFrame {
  std::vector<InputEvent> events;
};

}  // namespace engine
