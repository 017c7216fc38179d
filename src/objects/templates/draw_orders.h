// Sorting orders of the level objects' sprites: above the terrain (whose
// splines use 0 and 1), the grass in front of the ground's edge, the
// enemies' eyes over their bodies.
#pragma once

namespace DrawOrder {
inline constexpr int kGrass = 2;
inline constexpr int kBloque = 4;
inline constexpr int kSujecion = 5;  // a locked block's fixing and chains
inline constexpr int kGlobo = 4;
inline constexpr int kTanque = 4;
inline constexpr int kObjectoExtra = 5;
inline constexpr int kEnemigo = 6;
inline constexpr int kOjos = 7;
inline constexpr int kFlash = 8;
}  // namespace DrawOrder
