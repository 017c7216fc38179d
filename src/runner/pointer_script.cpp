#include "runner/pointer_script.h"

#include "engine/input/input_system.h"
#include "platform/camera.h"

namespace {

using engine::InputEvent;

void Send(const InputEvent& e) {
  if (engine::InputSystem* input = engine::InputSystem::Find()) input->Queue(e);
}

Vec2 ScreenOf(Vec2 world) {
  const Camera* camera = Camera::Main();
  if (!camera) return world;
  const Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
  return {s.x, s.y};
}

}  // namespace

void PointerScript::MouseAt(Vec2 world, bool press) {
  Of(Hand::kMouse).queuedThisFrame = true;
  mouse_ = ScreenOf(world);
  Send(InputEvent::MouseMove(mouse_));
  if (press) {
    Send(InputEvent::MouseDown(0, mouse_));
    held_ = true;
  }
}

void PointerScript::Drag(Vec2 from, Vec2 to, int steps) {
  MouseAt(from, true);
  for (int i = 1; i <= steps; ++i) {
    const Vec2 at = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
    Later(Hand::kMouse, [at](PointerScript& p) {
      p.MouseAt(at, false);
      return std::string();
    });
  }
}

void PointerScript::Release() {
  if (!held_) return;
  Send(InputEvent::MouseUp(0, mouse_));
  held_ = false;
  Of(Hand::kMouse).queuedThisFrame = true;
}

void PointerScript::Tap(Vec2 at) {
  MouseAt(at, true);
  // Where the press was, in screen pixels: a tap is a still pointer even
  // when the camera moved in between.
  Later(Hand::kMouse, [](PointerScript& p) {
    p.Release();
    return std::string();
  });
}

void PointerScript::FingerTap(Vec2 at) {
  Of(Hand::kFinger).queuedThisFrame = true;
  Send(InputEvent::TouchDown(kTapFinger, at));
  Later(Hand::kFinger, [at](PointerScript&) {
    Send(InputEvent::TouchUp(kTapFinger, at));
    return std::string();
  });
}

void PointerScript::Pinch(Vec2 centre, float d0, float d1) {
  const auto at = [centre](int side, float d) { return centre + Vec2{side == 0 ? -d * 0.5f : d * 0.5f, 0}; };
  Of(Hand::kPinch).queuedThisFrame = true;
  for (int side = 0; side < 2; ++side) Send(InputEvent::TouchDown(kPinchFingers[side], at(side, d0)));
  for (int i = 1; i <= kPinchMoves; ++i) {
    const float d = d0 + (d1 - d0) * static_cast<float>(i) / kPinchMoves;
    Later(Hand::kPinch, [at, d](PointerScript&) {
      for (int side = 0; side < 2; ++side) Send(InputEvent::TouchMove(kPinchFingers[side], at(side, d)));
      return std::string();
    });
  }
  Later(Hand::kPinch, [at, d1](PointerScript&) {
    for (int side = 0; side < 2; ++side) Send(InputEvent::TouchUp(kPinchFingers[side], at(side, d1)));
    return std::string();
  });
}

void PointerScript::Wheel(float notches) { Send(InputEvent::Scroll({0, notches})); }

void PointerScript::Then(Hand hand, std::string where, Step step) {
  Of(hand).pending.push_back({std::move(step), std::move(where)});
}

bool PointerScript::Busy(Hand hand) const {
  const Track& t = Of(hand);
  return hand != Hand::kNone && (!t.pending.empty() || t.queuedThisFrame);
}

std::string PointerScript::AfterFrame() {
  for (Track& t : tracks_) t.queuedThisFrame = false;
  for (Track& t : tracks_) {
    if (t.pending.empty()) continue;
    Pending next = std::move(t.pending.front());
    t.pending.pop_front();
    t.queuedThisFrame = true;
    // A step may add steps to its own pointer; they wait for later frames.
    if (std::string why = next.step(*this); !why.empty()) return next.where + why;
  }
  return "";
}
