// The Physics:: functions of platform/physics.h, forwarded to the runtime's
// PhysicsSystem.
#include "engine/physics/physics_system.h"

namespace {
// Unlike PhysicsSystem::Find, this does not check for a current runtime, so callers need one.
engine::PhysicsSystem& System() { return engine::Runtime::Current().Get<engine::PhysicsSystem>(); }
}  // namespace

namespace Physics {
Vec2 Gravity() { return System().Gravity(); }
void SetGravity(Vec2 gravity) { System().SetGravity(gravity); }
SimulationMode GetSimulationMode() { return System().Mode(); }
// Drops the time saved up toward the next fixed step, even when the mode stays the same.
void SetSimulationMode(SimulationMode mode) { System().SetMode(mode); }
void SetLayerCollision(int a, int b, bool collide) { System().SetLayerCollision(a, b, collide); }
bool LayersCollide(int a, int b) { return System().LayersCollide(a, b); }
// Syncs moved objects first; hits come sorted by id without duplicates, and mask 0 gives none.
std::vector<Collider*> OverlapPoint(Vec2 world, std::uint32_t layerMask) {
  return System().OverlapPoint(world, layerMask);
}
}  // namespace Physics
