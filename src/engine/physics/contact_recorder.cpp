#include "engine/physics/contact_recorder.h"

#include <algorithm>

namespace engine {

// Component ids fit easily in 32 bits for a run; the pair key keeps the
// smaller id in the high half so that (a, b) and (b, a) meet.
std::uint64_t ContactRecorder::Key(std::uint64_t a, std::uint64_t b) {
  if (a > b) std::swap(a, b);
  return (a << 32) ^ (b & 0xffffffffull);
}

bool ContactRecorder::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  if (a->IsSensor() || b->IsSensor()) return false;
  const Collider* ca = ColliderOf(a);
  const Collider* cb = ColliderOf(b);
  if (ca && cb && !layers_.Collide(ca->Layer(), cb->Layer())) return false;
  return b2ContactFilter::ShouldCollide(a, b);
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider* ca = ColliderOf(fa);
  Collider* cb = ColliderOf(fb);
  if (!ca || !cb || ca == cb) return;
  if (++touching_[Key(ca->Id(), cb->Id())] != 1) return;

  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  b2Body* ba = fa->GetBody();
  b2Body* bb = fb->GetBody();
  b2Vec2 point = contact->GetManifold()->pointCount > 0 ? wm.points[0]
                                                        : 0.5f * (ba->GetWorldCenter() + bb->GetWorldCenter());
  b2Vec2 rel = bb->GetLinearVelocityFromWorldPoint(point) - ba->GetLinearVelocityFromWorldPoint(point);
  events_.push_back({ca, cb, {point.x, point.y}, {wm.normal.x, wm.normal.y}, {rel.x, rel.y}});
}

void ContactRecorder::EndContact(b2Contact* contact) {
  Collider* ca = ColliderOf(contact->GetFixtureA());
  Collider* cb = ColliderOf(contact->GetFixtureB());
  if (!ca || !cb || ca == cb) return;
  auto it = touching_.find(Key(ca->Id(), cb->Id()));
  if (it != touching_.end() && --it->second <= 0) touching_.erase(it);
}

void ContactRecorder::ForgetCollider(std::uint64_t colliderId) {
  // Pairs of a collider whose fixtures are all destroyed have been ended by
  // Box2D already; this only clears what a disabled body left behind.
  for (auto it = touching_.begin(); it != touching_.end();) {
    std::uint64_t hi = it->first >> 32, lo = it->first & 0xffffffffull;
    if (hi == (colliderId & 0xffffffffull) || lo == (colliderId & 0xffffffffull))
      it = touching_.erase(it);
    else
      ++it;
  }
}

}  // namespace engine
