// The layers' side of the physics system: a collider that changes layer, or
// a change of the layer table, has Box2D judge the pairs concerned again.
#include "engine/physics/physics_system.h"

namespace engine {

void PhysicsSystem::SetLayerCollision(int a, int b, bool collide) {
  if (!layers_.Set(a, b, collide)) return;
  ++filterVersion_;
  // Every pair of the two layers has a collider of layer a in it.
  for (auto& pb : bodies_)
    for (Collider* c : pb->colliders)
      if (c->layer_ == a) Refilter(*c);
}

void PhysicsSystem::ColliderLayerChanged(Collider& c) {
  ++filterVersion_;
  if (c.body_) Refilter(c);
}

// Refilter ends the contacts the filter now refuses when the next step
// collides them, and marks the collider's parts so that the pairs it now
// allows are looked for again (FindRefilteredPairs).
void PhysicsSystem::Refilter(Collider& c) {
  for (b2Fixture* f : c.fixtures_) f->Refilter();
  if (!c.fixtures_.empty()) refiltered_ = true;
}

// Box2D looks for the pairs of marked parts only at the end of a step, which
// would make a pair allowed now begin a step late. Looking for them before
// the step lets that step collide them. The contact manager is the world's
// own, reached through its read-only accessor; the world is never locked
// here (nothing of the system runs while it steps).
void PhysicsSystem::FindRefilteredPairs() {
  if (!refiltered_) return;
  refiltered_ = false;
  const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
}

}  // namespace engine
