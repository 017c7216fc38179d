// Touches, the mouse and the scroll wheel as read once per frame, and the
// pointer events that reach components on scene objects.
//
// Screen coordinates are pixels of the window's drawable area with the
// origin at the bottom-left corner and y up, the same as platform/camera.h
// uses for its screen conversions.
//
// The state below is taken in the input phase of each frame (platform/
// scene.h gives the frame order) and stays the same for the rest of that
// frame, so every component sees the same values in its OnFrame.
//
// Touches are listed in the order they began. A touch is reported with phase
// Began on its first frame and Ended on its last; a touch that is put down
// and lifted between two frames still gets one frame as Began and one as
// Ended, and a click that is pressed and released between two frames still
// gets one frame with GetMouseButtonDown and one with GetMouseButtonUp.
//
// Mouse and touch together: the primary button counts as held while the real
// button is held or any finger is down, and MousePosition follows the first
// touch while there is one, so code written for the mouse also works on a
// touch screen. The mouse events a platform makes up from touches are
// ignored, so a finger is never counted twice.
//
// Pointer events. Each finger and the real mouse's primary button is one
// pointer. When a pointer presses, the interface is asked first: a press on
// an interface widget belongs to the interface for as long as it lasts and
// no scene object hears of it. Otherwise the collider under the pointer on
// the play plane is found (the topmost drawn, when several overlap), and its
// object's components get, for that press:
//   OnDragStart  in the first frame the pointer is more than the drag
//                threshold (10 pixels unless the engine sets it) from where
//                it pressed, followed in that same frame by
//   OnDrag       and then in every later frame in which the pointer moved;
//   OnDragEnd    when the pointer is lifted after a drag started;
//   OnTap        when the pointer is lifted without a drag having started.
// A finger-sized collider (platform/collider.h) also takes a press within
// half of FingerWidth() of its centre on screen; where several are that
// near, or the press lies in other colliders too, the topmost drawn wins.
// The release of a tap is not tested against the collider again: the press
// and the still pointer decide, so a character flying away under the finger
// can still be tapped. When the collider sits on a child of its rigid body's
// object, the body's object is told as well. Events go only to components
// that are active when they are delivered. A target whose collider a hook
// switches off, or that is inactive when the next event of the press is due,
// or that is destroyed, hears nothing more of that press.
//
// Pointer hooks run in the input phase, one at a time: fingers in the order
// they touched down, then the mouse. Everything may be done inside them
// (moving, activating, destroying with Destroy()).
//
// Keys and the window: only the keys the game reads are named. Escape is
// also a phone's back key. A key pressed and released between two frames
// still reads as pressed on one frame. WindowFocusLost is true on the one
// frame after the window lost the keyboard focus or was minimised (never
// on the headless backend unless its script says so); nothing reports the
// focus coming back, since what paused waits for the player.
#pragma once

#include <optional>

#include "platform/math.h"

class Collider;

enum class Key { kEscape };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;          // the finger's id, the same for as long as it is down
  Vec2 position;       // screen pixels
  Vec2 deltaPosition;  // movement since the last frame (zero when Began)
  TouchPhase phase = TouchPhase::Began;
};

// What a pointer hook receives.
struct PointerEvent {
  int pointerId = 0;                  // the finger's id, or kMousePointer
  Vec2 position;                      // screen pixels, now
  Vec2 pressPosition;                 // screen pixels, where the press began
  Vec2 delta;                         // screen movement since the last frame
  std::optional<Vec2> worldPosition;  // on the play plane, when a camera can tell
  Collider* collider = nullptr;       // the collider that was pressed

  static constexpr int kMousePointer = -1;
};

// With no input facility running, every query reads as nothing pressed.
namespace Input {
// Touches down this frame, plus those lifted since the last one (Ended).
int TouchCount();
// The touch at index 0 .. TouchCount() - 1; out of range gives a default
// Touch (a debug build asserts).
Touch GetTouch(int index);

// The pointer's position in screen pixels (see above for touch screens).
Vec2 MousePosition();
// Button 0 primary, 1 secondary, 2 middle. Held this frame / pressed since
// the last frame / released since the last frame.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
// Scroll wheel movement since the last frame, in notches: y positive when
// turned away from the user, x positive to the right.
Vec2 MouseScrollDelta();
// The scroll wheel as an input axis: a tenth per notch, positive away from
// the user (MouseScrollDelta().y / 10).
float ScrollWheelAxis();
// Held this frame / pressed since the last frame.
bool GetKey(Key key);
bool GetKeyDown(Key key);
bool WindowFocusLost();
// The width of a fingertip on screen, in pixels: 9 mm at the display's
// density where it is known (Screen::Dpi), 48 pixels where it is not.
float FingerWidth();
// Whether the press of this pointer (a touch's id, or
// PointerEvent::kMousePointer for the mouse's primary button) landed on the
// interface, which keeps it until it is lifted; false when that pointer is
// not pressed, and on the frame it is lifted. Code that reads the pointer
// itself rather than through pointer events (a camera's pan) leaves such
// presses alone.
bool PressTakenByInterface(int pointerId);
}  // namespace Input
