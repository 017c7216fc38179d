#include "pointer_script.h"

#include "engine/input/input_system.h"
#include "platform/camera.h"

namespace {

Vec2 ScreenOf(Vec2 world) {
  const Camera* camera = Camera::Main();
  // Without a main camera the world point is used unchanged as the pixel.
  if (!camera) return world;
  const Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
  return {s.x, s.y};
}

}  // namespace

void PointerScript::Drag(Vec2 from, Vec2 to, int steps) {
  pending_.push_back({Kind::Press, from});
  for (int i = 1; i <= steps; ++i)
    pending_.push_back({Kind::Move, Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))});
  // The press goes out at once; the moves follow, one a frame.
  Queue(pending_.front());
  pending_.pop_front();
}

void PointerScript::Release() {
  if (!held_) return;
  engine::InputSystem* input = engine::InputSystem::Find();
  if (input) input->Queue(engine::InputEvent::MouseUp(0, screen_));
  held_ = false;
  queuedThisFrame_ = true;
}

void PointerScript::Tap(Vec2 at) {
  Queue({Kind::Press, at});
  pending_.push_back({Kind::Lift, at});
}

void PointerScript::AfterFrame() {
  queuedThisFrame_ = false;
  if (pending_.empty()) return;
  const Step step = pending_.front();
  pending_.pop_front();
  if (step.kind == Kind::Lift) {
    // Where the press was, in screen pixels: a tap is a still pointer even
    // when the camera moved in between.
    Release();
  } else {
    Queue(step);
  }
}

void PointerScript::Queue(const Step& step) {
  engine::InputSystem* input = engine::InputSystem::Find();
  queuedThisFrame_ = true;
  if (!input) return;
  screen_ = ScreenOf(step.world);
  if (step.kind == Kind::Press) {
    input->Queue(engine::InputEvent::MouseMove(screen_));
    input->Queue(engine::InputEvent::MouseDown(0, screen_));
    held_ = true;
  } else {
    input->Queue(engine::InputEvent::MouseMove(screen_));
  }
}
