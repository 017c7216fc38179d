// A radial force field. While enabled and active, before each step it pushes
// every dynamic body that overlaps one of the enabled colliders marked
// UsedByForceField on its object or the object's children (bodies those
// colliders belong to excepted), along the line from the field's object
// position to the body's centre of mass: a positive magnitude pushes away, a
// negative one pulls toward. Each body is pushed once per field and step,
// whatever number of its colliders overlap. The field's collider is usually a
// trigger, and may be resized while the field acts (a growing blast). Bodies
// reached only through colliders whose layers do not meet the field
// collider's layer are not pushed.
#pragma once

#include "platform/scene.h"

namespace engine {
class PhysicsSystem;
}

enum class ForceFalloff {
  None,           // the full magnitude at any distance
  InverseLinear,  // magnitude / distance
  InverseSquare,  // magnitude / distance^2
};

class ForceField : public Component {
 public:
  ForceField() = default;
  ForceField(float magnitude, ForceFalloff falloff) : magnitude_(magnitude), falloff_(falloff) {}
  ~ForceField() override;

  float ForceMagnitude() const { return magnitude_; }
  void SetForceMagnitude(float magnitude) { magnitude_ = magnitude; }
  ForceFalloff Falloff() const { return falloff_; }
  void SetFalloff(ForceFalloff falloff) { falloff_ = falloff; }

  // The force this field gives a body whose centre of mass lies `distance`
  // units from the field's centre (distances under 0.1 count as 0.1).
  float ForceAt(float distance) const;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  friend class engine::PhysicsSystem;
  engine::PhysicsSystem* system_ = nullptr;
  float magnitude_ = 10;
  ForceFalloff falloff_ = ForceFalloff::None;
};
