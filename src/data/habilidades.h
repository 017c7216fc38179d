// Ability parameters of the character types by character level. Every array
// has one row per character level (4 rows); a level L reads row L - 1
// (FilaDeNivel). Each array belongs to one character type and is looked up
// with that type's level; only velocidadMaxima is looked up with the level of
// the reading character's own type.
#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

#include "platform/math.h"

// The fan of objects of type 2's ability: one vertical offset per released
// object; an empty array releases none.
struct HabilidadPersonaje3 {
  std::vector<float> direccionY;
};

struct Habilidades {
  std::vector<float> velocidadMaxima;                 // type 0: speed factor on the tap
  std::vector<float> mass;                            // type 0: body mass on the tap
  std::vector<Vec2> sizeExplosion;                    // type 1: fragment blast scale
  std::vector<HabilidadPersonaje3> habilidadBananas;  // type 2: the fan
  std::vector<int> cantidadVueltas;                   // type 3: full turns of the spin
  std::vector<Vec2> sizePersonaje;                    // type 3: scale during the spin
  std::vector<Vec2> sizeExplosionHabilidad5;          // type 4: blast scale
};

// Row of a level-indexed table for a character or slingshot level (1..4).
constexpr std::size_t FilaDeNivel(int nivel) { return static_cast<std::size_t>(nivel - 1); }

// The row of `tabla` for level `nivel`; the content guarantees 4 rows and the
// progress keeps levels in 1..4, so a miss is a programming error.
template <class T>
const T& PorNivel(const std::vector<T>& tabla, int nivel) {
  assert(nivel >= 1 && FilaDeNivel(nivel) < tabla.size());
  return tabla[FilaDeNivel(nivel)];
}
