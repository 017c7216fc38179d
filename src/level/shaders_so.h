// The shared materials whose dissolve parameters hide and reveal a level.
// materialSpriteDesaparecer exposes "_DissolveSpriteDesaparecer" and
// materialGrassInteractive "_DissolveGrassInteractive", both 0 (dissolved
// away) to 1 (fully shown). The other three materials are authored and never
// changed.
//
// Authored fields, plus the two parameter handles that the start of the first
// build resolves (-1 until then); the start step itself (IniciarStart) comes
// with the level builder.
#pragma once

#include "platform/assets.h"

struct ShadersSo {
  MaterialRef materialSpriteDesaparecer;
  MaterialRef materialGrassInteractive;
  MaterialRef materialAgua;
  MaterialRef materialNubes;
  MaterialRef materialFondo;
  int spriteDesaparecerID = -1;
  int dissolveGrassInteractiveID = -1;
};
