// An interactive grass type (ObjectPollingSO::tiposGrassInteractive).
#pragma once

#include "platform/assets.h"
#include "platform/math.h"

struct TiposGrassInteractive {
  SpriteRef sprite;
  Vec2 sizeBoxCollider;
};
