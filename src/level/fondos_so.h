// A frame animation: sprites shown one after another on a sprite renderer
// (explosions, balloon pops), also used as a plain sprite list (the blocks'
// debris sprites). A balloon type is one of these: fondos[0] is its idle
// sprite and the whole list its pop, so it holds at least one frame.
//
// Explosiones(r) plays the frames on r as a timed routine owned by r: r's
// colour becomes colorSprites and frame 0 shows inside the call, frame i at
// i * velociadExplosion, and the routine ends velociadExplosion after the
// last frame appeared, leaving that frame shown. Deactivating r's object
// does not stop it; only Routines::StopAll (restart, next level, exit) or
// freeing r does. The asset must outlive the routine (assets live as long as
// the application).
#pragma once

#include <vector>

#include "platform/assets.h"
#include "platform/math.h"

class SpriteRenderer;

// The frame animation of the tank (fondos.json): explosion frames and the
// two blink sprites; the size of its spriteDefault is the tank's collider.
inline constexpr const char* kFondosTanque = "spritesAnimTanque";

struct FondosSo {
  std::vector<SpriteRef> fondos;  // frames in playing order
  SpriteRef spriteDefault;
  SpriteRef spriteDefault2;
  float velociadExplosion = 0;  // seconds per frame
  ColorF colorSprites;          // renderer colour when the animation starts

  void Explosiones(SpriteRenderer& renderer) const;
};
