// Listens to the Box2D world while it steps and only records: contacts that
// begin between two solid colliders, once per pair of colliders, with the
// relative velocity the bodies had at that moment. Triggers never reach
// Box2D's contact pipeline: the filter refuses every pair with a trigger, and
// the physics system finds trigger overlaps with its own pass after the step.
// The filter also refuses the pairs of colliders whose layers do not meet in
// the system's layer table; Box2D asks it when a pair first comes near and
// again after Refilter, so the system refilters on every change of layers.
//
// EndContact also runs outside the step (fixtures destroyed, bodies disabled
// or retyped); it only keeps the pair counts right.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/layer_matrix.h"
#include "platform/physics.h"

namespace engine {

struct ContactEvent {
  Collider* a = nullptr;
  Collider* b = nullptr;
  Vec2 point;
  Vec2 normal;            // from a toward b
  Vec2 relativeVelocity;  // b's velocity minus a's at the point
};

class ContactRecorder : public b2ContactListener, public b2ContactFilter {
 public:
  explicit ContactRecorder(const LayerMatrix& layers) : layers_(layers) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  std::vector<ContactEvent>& Events() { return events_; }
  // Forgets the pairs of a collider whose parts are gone.
  void ForgetCollider(std::uint64_t colliderId);

 private:
  static std::uint64_t Key(std::uint64_t a, std::uint64_t b);
  const LayerMatrix& layers_;
  std::unordered_map<std::uint64_t, int> touching_;  // collider pair -> touching parts
  std::vector<ContactEvent> events_;
};

inline Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

}  // namespace engine
