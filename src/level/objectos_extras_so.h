// An extra-object (collectible candy) type
// (ObjectPollingSO::contenedorObjectosExtras).
#pragma once

#include "platform/assets.h"
#include "platform/math.h"

struct ObjectosExtrasSo {
  SpriteRef spriteBase;
  bool circleColider = false;
  float circleColiderSize = 0;
  bool boxColider = false;
  Vec2 boxColiderSize;
};
