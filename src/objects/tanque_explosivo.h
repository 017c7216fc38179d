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
#pragma once

#include "level/fondos_so.h"
#include "platform/collider.h"
#include "platform/force_field.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/tween.h"

class TanqueExplosivo : public Component {
 public:
  CircleCollider* collider2d = nullptr;  // the blast; disabled while armed
  BoxCollider* boxCollider2D = nullptr;  // the tank's shape while armed
  ForceField* pointEffector2D = nullptr;  // pushes bodies during the blast
  SpriteRenderer* spriteRenderer = nullptr;
  SpriteRenderer* spriteOjosExplosion = nullptr;  // the flash over the blast
  FondosSo* spritesAnim = nullptr;  // explosion frames and the two blink sprites
  SequenceHandle secuencia;         // the idle blink
  bool cambioSprite = false;        // true while armed
  Rigidbody* rb = nullptr;

  // Arms the tank; see the order in tanque_explosivo.cpp.
  void Entrada();
  // Leaves play: box collider off, body kinematic and asleep, blast collider
  // and force field off, scale 1, resting sprite, object deactivated.
  void Salida();
};
