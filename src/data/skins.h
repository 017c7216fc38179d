// Skin records offered on the skins screen, in display order, and the skins
// the player chose.
//
// A character skin is what every character wears in the match
// (spriteSkinPersonaje: an accessory sprite whose manifest entry says where
// it sits, flight/skin_accesorio.h; none for the classic look); a slingshot
// skin is the slingshot's frame (spriteSkinHonda; none keeps the
// template's). The ...UI sprites are the skins screen's buttons.
// prefapsHonda is authored and not read.
//
// The choice is kept in the settings store (platform/settings.h) as the
// skin's index in its list, under "SkinPersonaje" and "SkinHonda"; the two
// progress files do not hold it. A key never set, a value that is not a
// whole number, or an index the catalogue no longer has (a content update
// dropped that skin) reads as the first skin.
#pragma once

#include "platform/assets.h"
#include "platform/template_registry.h"

struct ContenedorDatos;

struct SkinsPersonajesSprites {
  SpriteRef spriteSkinPersonajeUI;
  SpriteRef spriteSkinPersonaje;
};

struct SkinsHondaSprites {
  SpriteRef spriteSkinHondaUI;
  SpriteRef spriteSkinHonda;
  TemplateRef prefapsHonda;
};

namespace SkinsElegidas {
inline constexpr const char* kClavePersonaje = "SkinPersonaje";
inline constexpr const char* kClaveHonda = "SkinHonda";

// The chosen skins' indices, within the catalogue's lists (0 for an empty
// list).
int Personaje(const ContenedorDatos& datos);
int Honda(const ContenedorDatos& datos);
// Stores a choice at once (the store writes its file on every change).
void ElegirPersonaje(int indice);
void ElegirHonda(int indice);
}  // namespace SkinsElegidas
