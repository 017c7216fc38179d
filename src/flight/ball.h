// A character of the roster: one of these per character type, created
// inactive by the match controller and loaded with a type when the player
// picks a card; the slingshot throws it.
//
// Steps:
//   OnCreate        the launch squash (1.2, 0.8) and the split's dive
//                   impulse (20, -25);
//   OnFirstFrame    once per slot per match scene, on the first frame the
//                   slot is loaded: the ability parameters from the tables,
//                   each at the character level the table belongs to (the
//                   boost's speed factor at the level of the type the slot
//                   holds then; the spin's turns and size at type 3's level;
//                   the scatter's fan at type 2's; the blast size at type
//                   4's; the boost's mass at type 0's). They stay for the
//                   scene, whatever type the slot holds later;
//   OnTap           the player taps the character (col, or colHabilidad,
//                   the generous target enabled while the ability may be
//                   fired): the ability, below;
//   OnContactBegin  the body collider touches a solid collider;
//   OnTriggerBegin  one of the character's colliders meets a trigger (a
//                   trigger met by two of them in one frame counts once).
//
// Launch (LanzarPersonaje), in this order: roster slot advanced, a
// character and a card spent, launches at full points counted down; the
// character leaves the pouch, dynamic, at the launch velocity, with its
// trail; the after-launch routine starts; the last launch starts the loss
// routine; launched sprite; turned 10 degrees clockwise.
//
// After-launch routine, from the launch in game time:
//   0 s      squash to (1.2, 0.8) and back by 1 s;
//   0.15 s   armed: colliders on, burst, tap target on, flight particles,
//            the camera's zoom pulse, sound 1;
//   0.65 s   flying sprite, if no flight-ending ability was fired;
//   2.15 s   the player may pan and zoom again while enemies remain;
//   12.15 s  retired, if no flight-ending ability was fired.
// A tap stops it: nothing of it runs after the tap.
//
// The tap (only while armed and while the game runs): disarm, the camera
// follows, the routine stops; then type 0 multiplies the velocity and makes
// the body heavier; type 1 drops a split fragment (pool 3) one unit behind
// and below and dives; type 2 releases the scatter objects (pool 4) along
// its fan, retires and sends the camera back; type 3 grows, flies straight
// and kinematic with its effect collider tagged "Habilidad4", spins its
// turns and retires (a fast fall into water leaves it that collider, the
// only one it has, so that the level bounds still freeze it); type 4 stops (its launch squash too) and explodes:
// the effect collider, tagged "Habilidad5", grows to radius 2 in 0.5 s and
// drives the force field, the blast frames play, body and overlay fade out
// by 0.8 s. Other types only stop the timed behaviour.
//
// The component's references (renderers, body, colliders, force field,
// flight particles) are parts of the character template
// (flight/templates/personaje_template.h) and are set by it before the
// object first becomes active. Everything runs on the main thread; the hooks
// may change anything (physics notifications come after the step).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/routine.h"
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

  // Throws the character at velocity `force` (see the order above).
  void LanzarPersonaje(Vec2 force);
  TimedRoutine DespuesDeLanzar();
  // Retires the character, in this order: kinematic and asleep, unrotated;
  // trail hidden; col and the tap target off, disarmed; force field off;
  // object deactivated; burst at its place, sound 3.
  void DesactivarPelota();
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
  void OnFirstFrame() override;
  void OnTap(const PointerEvent& e) override;
  void OnContactBegin(const Contact& contact) override;
  void OnTriggerBegin(Collider& other) override;

 private:
  // Body sprites by state (Personajes::sprites); 0 is the resting one.
  static constexpr int kSpriteVuelo = 1;
  static constexpr int kSpriteLanzado = 2;
  static constexpr int kSpriteGolpe = 3;

  // The five abilities (ball_habilidades.cpp).
  void Boost();
  void Split();
  void Scatter();
  void Spin();
  void Explode();
  // The character burst of its type at its place.
  void Burst();
  void SetSprite(int estado);
  // False for a trigger that another of the character's colliders already
  // met this frame.
  bool FirstMeeting(const Collider& other);

  std::vector<const Collider*> metThisFrame_;
  int metFrame_ = -1;
};
