// Skin records offered on the skins screen, in display order. Only the button
// images (the ...UI sprites) are read by the game; the rest is authored.
#pragma once

#include "platform/assets.h"
#include "platform/template_registry.h"

struct SkinsPersonajesSprites {
  SpriteRef spriteSkinPersonajeUI;
  SpriteRef spriteSkinPersonaje;
};

struct SkinsHondaSprites {
  SpriteRef spriteSkinHondaUI;
  SpriteRef spriteSkinHonda;
  TemplateRef prefapsHonda;
};
