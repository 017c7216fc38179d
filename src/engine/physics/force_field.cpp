/*
 * Registers a force field with the physics system while it is active and computes its push by
 * distance.
 */
#include "platform/force_field.h"

#include <algorithm>

#include "engine/physics/physics_system.h"

ForceField::~ForceField() {
  if (system_) system_->ForceFieldDeactivated(*this);
}

void ForceField::OnActivate() {
  if (auto* s = engine::PhysicsSystem::Find()) s->ForceFieldActivated(*this);
}

void ForceField::OnDeactivate() {
  if (system_) system_->ForceFieldDeactivated(*this);
}

float ForceField::ForceAt(float distance) const {
  // Distances below 0.1 count as 0.1, which caps both falloffs: magnitude 5 gives at most 50
  // (linear) or 500 (square).
  const float d = std::max(distance, 0.1f);
  switch (falloff_) {
    case ForceFalloff::InverseLinear: return magnitude_ / d;
    case ForceFalloff::InverseSquare: return magnitude_ / (d * d);
    case ForceFalloff::None: break;
  }
  return magnitude_;
}
