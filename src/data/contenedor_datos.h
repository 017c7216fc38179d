// The content catalogue: object templates by fixed slot, the visual record of
// each character type, skins, level layouts, a few fixed interface positions
// and the slide-in easing curve. Read-only at run time, read in place.
//
// prefaps by slot: 0 the character, 1 a match card button, 2 the slingshot,
// 6 a character-skin button, 7 a slingshot-skin button; 3 to 5 are not read
// (and may be left unset). At least 8 slots.
#pragma once

#include <cstdint>
#include <vector>

#include "data/niveles_so.h"
#include "data/personajes.h"
#include "data/skins.h"
#include "platform/curve.h"
#include "platform/math.h"
#include "platform/template_registry.h"

struct ContenedorDatos {
  std::vector<TemplateRef> prefaps;
  std::vector<Vec3> posicionesBotonesPersonajes;  // card slots 0..2
  std::vector<Vec2> posicionesCoinsIniciales;     // win-screen coin icons 0..5
  std::int32_t cantidaCaramelosTotal = 0;
  std::vector<Personajes> personajes;  // index = character type
  std::vector<SkinsPersonajesSprites> skinsPersonajesSprites;
  std::vector<SkinsHondaSprites> skinHondas;
  std::vector<NivelesSo> niveles;  // index = level number - 1
  AnimationCurve animacionCurve0;
};
