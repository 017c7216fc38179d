// The split fragment: the object of effect pool 3 that the split ability of
// character type 1 throws back and down, which explodes where it first
// touches something solid.
//
// Steps, in the order the engine runs them:
//   OnCreate      (when the pool fills, as the match scene starts) colour
//                 white, impulse (-5, -15), and sizeExplosion from row
//                 (level of type 1) - 1 of the ability table, fixed for the
//                 match scene (without a progress record the template's
//                 level-1 row stands);
//   OnActivate    (each spawn from the pool, after it placed the object)
//                 a solid, dynamic fragment at rest, radius 0.57, field off,
//                 trail shown, flying sprite, overlay hidden, scale 1,
//                 upright, then the impulse;
//   contact       the explosion, once: still (kinematic, asleep); the
//                 collider becomes a trigger growing from 0 to 1.5 by 0.3 s
//                 that drives the force field; the overlay and the fragment
//                 grow to sizeExplosion (less 0.2 for the overlay) by 0.3 s;
//                 the explosion's frames; the overlay fades by 0.5 s and the
//                 sprite from 0.3 to 0.8 s, and then DesactivarObjecto
//                 returns it to its pool; sound 2;
//   trigger       "Limites": back to the pool; "Water": trail hidden, sound
//                 2, and a splash when its squared speed is 9 or more;
//                 "GrassInteractive": the tuft is cut (deactivated) with a
//                 grass burst at its place and sound 23.
// Once exploding its collider is a trigger, so it overlaps everything
// within the blast; its tag (the template's "Explosiones") releases blocks
// and pops balloons, and the field throws the rest about.
//
// The pointers name components of the fragment's own tree, wired by the
// template; explosion is an asset of the loaded content.
#pragma once

#include "level/fondos_so.h"
#include "platform/collider.h"
#include "platform/force_field.h"
#include "platform/math.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/trail.h"

class ExplosionHabilidad2 : public Component {
 public:
  const FondosSo* explosion = nullptr;                    // the blast's frames; spriteDefault is the flying sprite
  SpriteRenderer* spriteRenderer = nullptr;               // on a child object
  SpriteRenderer* spriteRendererOjosExplosion = nullptr;  // overlay, on a child object
  Rigidbody* rb = nullptr;
  CircleCollider* col = nullptr;  // solid in flight, the growing trigger of the blast
  ForceField* pointEffector2D = nullptr;
  TrailRenderer* trailRenderer = nullptr;
  Vec2 sizeExplosion{1, 1};
  ColorF color;
  Vec2 addForce;

  // Back to the pool: the object deactivated, the overlay hidden.
  void DesactivarObjecto();

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnContactBegin(const Contact& contact) override;
  void OnTriggerBegin(Collider& other) override;
};
