// A character of the roster: one of these per character type, created
// inactive by the match controller and loaded with a type when the player
// picks a card.
//
// Built so far: the creation step (the launch squash and the split's dive
// impulse) and the slot reset ResetearValoresPelota. The first-frame step
// that reads the ability tables, the launch, the after-launch routine, the
// tap and the contact and trigger rules are not built yet; until they are, a
// loaded character sits in the pouch with its colliders off.
//
// The component's references (renderers, body, colliders, force field,
// flight particles) are parts of the character template
// (flight/templates/personaje_template.h) and are set by it before the
// object first becomes active.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

class CircleCollider;
class ForceField;
class ParticleEmitter;
class Rigidbody;
class SpriteRenderer;
class TrailRenderer;

class Ball : public Component {
 public:
  TrailRenderer* trailRenderer = nullptr;
  SpriteRenderer* spriteRenderer = nullptr;
  SpriteRenderer* spriteOjosExplosion = nullptr;  // overlay, on a child object
  Rigidbody* rb = nullptr;
  CircleCollider* col = nullptr;           // solid body collider
  CircleCollider* col2 = nullptr;          // effect trigger, on a child object
  CircleCollider* colHabilidad = nullptr;  // enabled while the ability may be fired
  ForceField* pointEffector = nullptr;
  ParticleEmitter* particulasRastreo = nullptr;  // flight particles, on a child object
  std::int32_t tipoDePersonaje = 0;
  bool habilidadUsada = false;
  bool activableHabilidad = false;
  float velocidad = 0;
  float mass = 0;
  std::int32_t cantidadBananas = 0;
  std::vector<float> direccionesBananas;
  std::int32_t cantidadVueltas = 0;
  Vec2 sizePersonaje;
  Vec2 sizeExplosion;
  Vec2 vectorDespuesDeLanzar;
  Vec2 addForce;

  // Puts the slot back in store, in this order: stops the character's
  // routines; deactivates and clears the flight particles; deactivates the
  // character, detaches it and puts it at the origin; kinematic, asleep,
  // mass 1.5; col and col2 off, col solid, both radius 0.51, col2 not used
  // by the force field, colHabilidad off; rotation 0 and col2 tagged
  // "Explosiones"; ability not armed, trail hidden and cleared; scale 1,
  // body sprite shown in white.
  void ResetearValoresPelota();

 protected:
  void OnCreate() override;
};
