#include "engine/input/input_system.h"

#include <cassert>

#include "platform/camera.h"

namespace engine {

InputSystem* InputSystem::Find() { return Runtime::HasCurrent() ? Runtime::Current().Find<InputSystem>() : nullptr; }

void InputSystem::InputPhase() {
  // 1. events
  InputFrame frame;
  frame.events.swap(queued_.events);
  if (source_) source_(frame);
  // 2. state
  state_.Advance(frame.events);
  // 3. pointers
  samples_.clear();
  for (const Touch& t : state_.Touches()) samples_.push_back({t.id, t.phase, t.position, t.deltaPosition});
  PointerSample mouse{PointerEvent::kMousePointer, TouchPhase::Stationary, state_.RealMousePosition(),
                      state_.RealMouseDelta()};
  if (state_.RealPrimaryPressed()) {
    mouse.phase = TouchPhase::Began;
    samples_.push_back(mouse);
  } else if (state_.RealPrimaryReleased()) {
    mouse.phase = TouchPhase::Ended;
    samples_.push_back(mouse);
  } else if (state_.RealPrimaryHeld()) {
    mouse.phase = mouse.delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    samples_.push_back(mouse);
  }
  // 4. pointer events
  pointers_.fingerWidth = Input::FingerWidth();
  pointers_.Dispatch(samples_);
}

}  // namespace engine

// ---- platform/input.h ----
// With no input facility in the runtime every query reads as nothing pressed.

namespace {
const engine::InputState* State() {
  engine::InputSystem* input = engine::InputSystem::Find();
  return input ? &input->State() : nullptr;
}
}  // namespace

namespace Input {

int TouchCount() {
  const engine::InputState* s = State();
  return s ? static_cast<int>(s->Touches().size()) : 0;
}

Touch GetTouch(int index) {
  const engine::InputState* s = State();
  // With NDEBUG defined the assert vanishes, and a bad index reads as a default Touch.
  if (!s || index < 0 || index >= static_cast<int>(s->Touches().size())) {
    assert(!"Input::GetTouch: index out of range");
    return {};
  }
  return s->Touches()[static_cast<std::size_t>(index)];
}

Vec2 MousePosition() {
  const engine::InputState* s = State();
  return s ? s->MousePosition() : Vec2{};
}

bool GetMouseButton(int button) {
  const engine::InputState* s = State();
  return s && s->Held(button);
}

bool GetMouseButtonDown(int button) {
  const engine::InputState* s = State();
  return s && s->Pressed(button);
}

bool GetMouseButtonUp(int button) {
  const engine::InputState* s = State();
  return s && s->Released(button);
}

Vec2 MouseScrollDelta() {
  const engine::InputState* s = State();
  return s ? s->Wheel() : Vec2{};
}

// One notch reads as 0.1.
float ScrollWheelAxis() { return MouseScrollDelta().y / 10.f; }

bool GetKey(Key key) {
  const engine::InputState* s = State();
  return s && s->KeyHeld(key);
}

bool GetKeyDown(Key key) {
  const engine::InputState* s = State();
  return s && s->KeyPressed(key);
}

bool WindowFocusLost() {
  const engine::InputState* s = State();
  return s && s->FocusLost();
}

float FingerWidth() {
  constexpr float kFingerMillimetres = 9;
  constexpr float kUnknownDensityPixels = 48;
  const float dpi = Screen::Dpi();
  return dpi > 0 ? dpi * kFingerMillimetres / 25.4f : kUnknownDensityPixels;
}

// Dispatch drops a press once its release is handled, so this already reads false after the input
// phase of the release frame.
bool PressTakenByInterface(int pointerId) {
  engine::InputSystem* input = engine::InputSystem::Find();
  return input && input->Pointers().BlockedByInterface(pointerId);
}

}  // namespace Input
