// The input facility: an engine::FrameModule that, in the input phase of each
// frame, takes the raw events a backend gathered, builds the frame's touch
// and mouse state (engine/input/input_state.h) that the Input:: functions of
// platform/input.h read, and delivers pointer events to scene objects
// (engine/input/pointer_dispatcher.h).
//
// Input phase, in this order:
//   1. the source, if set, appends the events since the last frame; events
//      given to Queue since then come first;
//   2. the state advances;
//   3. the frame's pointers are listed: fingers in touch order, then the
//      real mouse's primary button;
//   4. pointer events are delivered.
//
// Hooks set by the facilities that know the answer (they must not run
// scene-changing code; they are asked inside the input phase):
//   screenToWorld    the point of the play plane under a screen pixel, or
//                    none; set to the main camera's conversion at depth 10
//                    by whoever owns the cameras. With none set, no scene
//                    object gets pointer events;
//   uiBlocksPointer  true when something drawn over the scene takes a press
//                    at that pixel; the press then never reaches the scene.
//                    The interface facility (engine::UiSystem) needs no
//                    hook: when the runtime has one, it is offered every
//                    press first (pointer_dispatcher.h).
//
// The runtime owns the module. Reach it with InputSystem::Find().
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/input/input_frame.h"
#include "engine/input/input_state.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/scene/runtime.h"

namespace engine {

class InputSystem : public FrameModule {
 public:
  using Source = std::function<void(InputFrame& out)>;

  // The InputSystem of the current runtime, or nullptr.
  static InputSystem* Find();

  void SetSource(Source source) { source_ = std::move(source); }
  // An event for the next input phase (a backend may queue as events come).
  void Queue(const InputEvent& event) { queued_.events.push_back(event); }

  PointerDispatcher& Pointers() { return pointers_; }
  const InputState& State() const { return state_; }
  // This frame's pointer samples, as handed to the dispatcher; the interface
  // reads them to work its widgets.
  const std::vector<PointerSample>& PointerSamples() const { return samples_; }

  void SetScreenToWorld(std::function<std::optional<Vec2>(Vec2)> f) { pointers_.screenToWorld = std::move(f); }
  bool HasScreenToWorld() const { return static_cast<bool>(pointers_.screenToWorld); }
  void SetUiBlocksPointer(std::function<bool(Vec2)> f) { pointers_.uiBlocksPointer = std::move(f); }
  void SetDragThreshold(float pixels) { pointers_.dragThreshold = pixels; }

  // FrameModule
  void InputPhase() override;
  void BeforeFree(SceneObject& object) override { pointers_.Forget(object); }
  void BeforeFreeComponent(Component& component) override { pointers_.Forget(component); }

 private:
  Source source_;
  InputFrame queued_;
  InputState state_;
  std::vector<PointerSample> samples_;
  PointerDispatcher pointers_;
};

}  // namespace engine
