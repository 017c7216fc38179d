// The shapes a block's look hangs on, shared by the block template, the
// block's fixings and the level tool: the wedge of the template's polygon
// collider, and where the chains of a locked block hanging in the air meet
// it.
#pragma once

#include <vector>

#include "platform/math.h"

// The wedge, before the block's rotation: its right angle at the lower
// right, its long side rising from the lower left to the upper right, in a
// box of 1 by 1 about the block's centre.
inline const std::vector<Vec2>& PuntosCuna() {
  static const std::vector<Vec2> puntos{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}};
  return puntos;
}

// How far a chain's foot comes down over the block's top edge, so that its
// shackle grips the block.
inline constexpr float kCadenaSobreBorde = 0.08f;

// A hanging block's chains rise straight up from its top edge: one from the
// middle of a block narrower than 1.5, two from 0.15 inside the ends of a
// wider one. `ancho` and `alto` are the width and height of the block's
// box as it stands (its collider's extent turned by its rotation); the
// points are the chains' feet, offsets from the block's centre, in world
// axes.
inline std::vector<Vec2> AnclajesCadena(float ancho, float alto) {
  const float y = alto / 2 - kCadenaSobreBorde;
  if (ancho < 1.5f) return {{0, y}};
  return {{-ancho / 2 + 0.15f, y}, {ancho / 2 - 0.15f, y}};
}
