// Pointer events on scene objects (platform/input.h gives the rules: what a
// tap and a drag are, who is told, what the interface hook blocks).
//
// Each frame the input facility hands Dispatch the frame's pointer samples
// (every finger in touch order, then the real mouse's primary button). For
// each sample, in order:
//   press    the interface facility (engine::UiSystem, when the runtime has
//            one) is offered it first (PointerDown), then `uiBlocksPointer`
//            is asked; if either takes it, the press and its moves and
//            release belong to the interface (PointerMove, PointerUp) and
//            never reach the scene. Otherwise the position is converted with
//            `screenToWorld` and the topmost collider under it is picked
//            (a finger-sized collider counts as under it within half of
//            `fingerWidth` of its centre);
//   move     may start a drag, and sends a drag step;
//   release  ends the drag or sends a tap.
//
// Topmost: the collider whose object draws last: the highest sorting order
// of the enabled drawables on its object (or, if it has none, on its nearest
// ancestor that has one; none at all counts as the lowest), then the later
// in the scene's depth-first order, as the drawing facility orders them.
//
// The dispatcher holds plain pointers to the pressed colliders; Forget must
// be called before a component or object goes (the input facility does it
// from its FrameModule hooks).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/input.h"
#include "platform/scene.h"

namespace engine {

struct PointerSample {
  int id = 0;  // finger id, or PointerEvent::kMousePointer
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  // screen pixels
  Vec2 delta;     // since the last frame
};

class UiSystem;

class PointerDispatcher {
 public:
  std::function<std::optional<Vec2>(Vec2 screen)> screenToWorld;
  std::function<bool(Vec2 screen)> uiBlocksPointer;
  // Pixels the pointer must move from its press before a drag starts.
  float dragThreshold = 10;
  // The least width on screen of a finger-sized collider's target, in
  // pixels (the input facility sets it from the screen every frame).
  float fingerWidth = 48;

  void Dispatch(const std::vector<PointerSample>& samples);
  void Forget(const Component& component);
  void Forget(const SceneObject& object);
  // Drops every press in progress without telling anyone.
  void Clear() { presses_.clear(); }

  // The collider a pointer pressed, or nullptr (none, blocked, or lost).
  Collider* PressedCollider(int pointerId) const;
  bool BlockedByInterface(int pointerId) const;
  bool Dragging(int pointerId) const;

  // The topmost of several colliders (see above); nullptr if `hits` is empty.
  static Collider* PickTopmost(const std::vector<Collider*>& hits);

 private:
  struct Press {
    int id = 0;
    Collider* target = nullptr;
    Vec2 pressPosition;
    bool blocked = false;
    bool dragging = false;
  };
  enum class Hook { Tap, DragStart, Drag, DragEnd };

  void Begin(const PointerSample& s, UiSystem* ui);
  void Move(Press& p, const PointerSample& s);
  void End(Press& p, const PointerSample& s);
  // Sends the hook to the active components of the target's objects; drops
  // the target first if it is no longer active.
  void Send(Press& p, Hook hook, const PointerSample& s);
  Press* Find(int id);
  const Press* Find(int id) const;

  std::vector<Press> presses_;
};

}  // namespace engine
