// Tweens of physics: a body's rotation and a circle collider's radius.
#include "engine/tween/tween_access.h"
#include "platform/collider.h"
#include "platform/rigidbody.h"
#include "platform/tween.h"

namespace Tween {

// Through MoveRotation, so that the body turns within the physics step and
// what it sweeps is pushed, instead of being set from outside the step.
TweenHandle Rotate(Rigidbody& body, float degrees, float seconds) {
  Rigidbody* b = &body;
  return engine::TargetFloat(
      b, &b->Object(), [b] { return b->Rotation(); }, [b](float d) { b->MoveRotation(d); }, degrees, seconds);
}

TweenHandle Radius(CircleCollider& collider, float to, float seconds) {
  CircleCollider* c = &collider;
  return engine::TargetFloat(
      c, &c->Object(), [c] { return c->Radius(); }, [c](float r) { c->SetRadius(r); }, to, seconds);
}

}  // namespace Tween
