// A frame animation: sprites shown one after another on a sprite renderer
// (explosions, balloon pops), also used as a plain sprite list (the blocks'
// debris sprites). A balloon type is one of these: fondos[0] is its idle
// sprite and the whole list its pop, so it holds at least one frame.
//
// Authored fields only; playing the animation (Explosiones) comes with the
// effects code.
#pragma once

#include <vector>

#include "platform/assets.h"
#include "platform/math.h"

struct FondosSo {
  std::vector<SpriteRef> fondos;  // frames in playing order
  SpriteRef spriteDefault;
  SpriteRef spriteDefault2;
  float velociadExplosion = 0;  // seconds per frame
  ColorF colorSprites;          // renderer colour when the animation starts
};
