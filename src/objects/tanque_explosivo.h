// An explosive tank (the tank template, level builder slot 2): a dynamic
// body with a box collider that blinks between two sprites while armed, and
// a blast (circle collider, radial force field, flash overlay) switched off
// until it goes off.
//
// The level builder sets the position and rotation of a pooled tank, calls
// Entrada (arms it: the blink timeline, box collider, dynamic body, blast
// off, sprites opaque white) and activates it. At a rebuild it calls Salida,
// the leaving-play step: everything off, scale 1, the resting sprite, the
// object deactivated.
//
// The blink is a tween sequence on game time: a 2.5 s cycle that shows
// spritesAnim->spriteDefault 1.5 s into it and spriteDefault2 at its end,
// restarting for ever. The pointers name components of the tank's own tree,
// wired by the template; spritesAnim is an asset of the loaded content.
//
// Physics notifications (delivered after the step, world unlocked; those of
// the blast circle, which sits on a child, come here too):
//   contact  a squared relative speed above 2.5 while armed ends the blink,
//            disarms and sets the tank off;
//   trigger  "Limites": leaves play at once, silent; "Habilidad4": sets the
//            tank off without disarming it, so the blink runs on and a later
//            hard impact or spin sets it off again.
// The explosion (Tanque), from t = 0: sound 2; the box off and the blast
// circle on from radius 0 growing to 2 by 0.5 s with the force field on; the
// body still (kinematic, asleep) and upright; the flash shown, growing to
// 1.2 by 0.7 s and fading from 0.5 to 0.8 s; the explosion frames; the tank
// from scale 0.3 to 1.2 by 0.7 s and faded from 0.5 s; at 0.8 s it leaves
// play. Setting off a tank that is already exploding starts the explosion
// over, the flash from its resting scale again.
#pragma once

#include <array>

#include "level/fondos_so.h"
#include "platform/collider.h"
#include "platform/force_field.h"
#include "platform/math.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/tween.h"

class TanqueExplosivo : public Component {
 public:
  CircleCollider* collider2d = nullptr;   // the blast; disabled while armed
  BoxCollider* boxCollider2D = nullptr;   // the tank's shape while armed
  ForceField* pointEffector2D = nullptr;  // pushes bodies during the blast
  SpriteRenderer* spriteRenderer = nullptr;
  SpriteRenderer* spriteOjosExplosion = nullptr;  // the flash over the blast
  FondosSo* spritesAnim = nullptr;                // explosion frames and the two blink sprites
  SequenceHandle secuencia;                       // the idle blink
  bool cambioSprite = false;                      // true while armed
  Rigidbody* rb = nullptr;

  // Arms the tank; see the order in tanque_explosivo.cpp.
  void Entrada();
  // Leaves play: box collider off, body kinematic and asleep, blast collider
  // and force field off, scale 1, resting sprite, object deactivated.
  void Salida();
  // The explosion, as above.
  void Tanque();

 protected:
  // Takes the flash's resting scale from the template.
  void OnCreate() override;
  void OnContactBegin(const Contact& contact) override;
  void OnTriggerBegin(Collider& other) override;

 private:
  Vec3 escalaFlash_{1, 1, 1};
  // The explosion's tweens: radius, flash scale and alpha, tank scale and
  // alpha (whose completion leaves play).
  std::array<TweenHandle, 5> explosion_;
};
