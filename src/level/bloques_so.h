// A block type (ObjectPollingSO::contenedorTipoBloques, indexed by
// PosicionesBloques::tipoDeBloque): sprites, sounds, which of the block
// template's colliders to enable and their sizes, the break threshold and the
// debris sprite.
#pragma once

#include "platform/assets.h"
#include "platform/math.h"

struct BloquesSo {
  SpriteRef spriteBase;    // intact
  SpriteRef spriteDamage;  // after a medium impact
  int audioImpacto = 0;    // AudioEfectos number of a strong impact
  int audioexplosion = 0;  // AudioEfectos number of the break
  bool polyColider = false;
  bool circleColider = false;
  float circleColiderSize = 0;
  bool boxColider = false;
  Vec2 boxColiderSize;
  // An impact whose squared relative speed (units²/s²) exceeds this breaks it.
  int damage = 5;
  // Index into the block template's debris sprite list (spritesDeParticulas).
  int spriteParticula = 0;
  // The fixing drawn over the block while it stands locked (steel that
  // holds it); none when empty. Optional in the catalogue.
  SpriteRef spriteSujecion;
};
