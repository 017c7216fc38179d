// A flying object: what the scatter ability of character type 2 releases
// (effect pool 4), a small body with a trail and a particle effect.
//
// Steps, in the order the engine runs them:
//   OnActivate    (each spawn from the pool) a dynamic body of mass 1,
//                 upright, trail shown, one water splash allowed; the pool
//                 then puts it to sleep and pushes it (ObjectPollingSO::
//                 SpawnHabilidad3), so every object leaves at the same speed;
//   OnDeactivate  asleep, kinematic, particles cleared;
//   contact       particles stop; a firm contact (squared relative speed
//                 above 2.3) also hides the trail;
//   trigger       "Limites": back to the pool (deactivated); "Water": mass
//                 0.3, particles stop, trail hidden, and the first entry of
//                 the activation at a squared speed of 25 or more splashes
//                 with sound 4.
// The pointers name components of the object itself, wired by the template.
#pragma once

#include "platform/particles.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "platform/trail.h"

class Objectos : public Component {
 public:
  Rigidbody* rb = nullptr;
  TrailRenderer* trailRenderer = nullptr;
  ParticleEmitter* particula = nullptr;
  bool desactivarWater = false;  // a water splash may still be made in this activation

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnContactBegin(const Contact& contact) override;
  void OnTriggerBegin(Collider& other) override;
};
