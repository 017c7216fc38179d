// The shared materials whose dissolve parameters hide and reveal a level.
// materialSpriteDesaparecer exposes "_DissolveSpriteDesaparecer" and
// materialGrassInteractive "_DissolveGrassInteractive", both 0 (dissolved
// away) to 1 (fully shown). The other three materials are authored and never
// changed.
//
// Authored fields, plus the two parameter handles that IniciarStart resolves
// (-1 until then). Material values live as long as the application and keep
// their last value across scenes, which is why the first build of a match
// starts both parameters at 0 before the level builder reveals the level.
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

  // Resolves both handles and sets both dissolve parameters to 0.
  void IniciarStart();
};
