// The visual record of one character type (ContenedorDatos::personajes, index
// = type): body sprites by state, trail colours, burst sprite, card portrait
// and card colours.
#pragma once

#include <vector>

#include "platform/assets.h"
#include "platform/math.h"

struct Personajes {
  // By state: 0 resting in the slingshot, 1 flying, 2 just launched, 3 hit.
  // The content holds at least these four.
  std::vector<SpriteRef> sprites;
  ColorRgba8 colorTrailRenderStart;  // trail head; ToColorF() for drawing
  ColorRgba8 colorTrailRenderEnd;    // trail tail
  SpriteRef spriteExplosion;         // sheet sprite of the character burst
  SpriteRef spritePersonajesUI;      // portrait on the cards
  ColorF colorFondoCartaUI;          // card background (both shapes)
  ColorF colorMarcoCartaUI;          // card frame (both shapes)
};
