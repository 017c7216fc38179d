// An enemy type (ObjectPollingSO::contenedorTipoEnemigos).
#pragma once

#include <vector>

#include "platform/assets.h"
#include "platform/math.h"

struct TiposDeEnemigos {
  // [0] body; [1], [2] the idle eye cycle ([1] also on entry); [3] the eyes
  // after a light hit. At least four.
  std::vector<SpriteRef> spriteEnemigos;
  ColorRgba8 colorExplosion;  // body tint during the death animation
  Vec2 sizeBoxCollider2D;     // applied each time the enemy becomes active
};
