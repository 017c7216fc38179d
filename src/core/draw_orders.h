// The sorting orders of the match's world, back to front: a higher order
// draws over a lower one. Authored elsewhere and below all of these: the scenery behind each map
// (backdrops.json, -100 to -92) and the terrain pieces of a level (their
// records' sortingOrder, 0 and 1). The interface draws over the whole world.
#pragma once

namespace DrawOrder {
// The level's objects, in front of the ground's edge.
inline constexpr int kGrass = 2;
inline constexpr int kBloque = 4;
inline constexpr int kSujecion = 5;  // a locked block's fixing and chains
inline constexpr int kGlobo = 4;
inline constexpr int kTanque = 4;
inline constexpr int kObjectoExtra = 5;
inline constexpr int kEnemigo = 6;
inline constexpr int kOjos = 7;   // the enemies' eyes over their bodies
inline constexpr int kFlash = 8;  // a tank's flash as it goes off

// The last throw's path, faint, over the level's objects and a pit's water
// (its terrain piece at 9), under the slingshot and the characters.
inline constexpr int kTrayectoriaAnterior = 10;

// The slingshot around the character it holds: the frame, the back band and
// the pouch behind it, the front band and the aim's dots over it.
inline constexpr int kHondaMarco = 15;
inline constexpr int kHondaBandaTrasera = 16;
inline constexpr int kHondaCuero = 19;
inline constexpr int kHondaBandaDelantera = 23;
inline constexpr int kHondaPunto = 24;

// A character, its trail and sparks behind it, what its skin puts on it and
// its explosion over it (a child of the body, the accessory draws after it
// at the same order).
inline constexpr int kPersonajeChispas = 18;
inline constexpr int kPersonajeEstela = 19;
inline constexpr int kPersonaje = 20;
inline constexpr int kPersonajeAccesorio = 20;
inline constexpr int kPersonajeExplosion = 21;

// What the abilities throw (fragments, the scatter's fruit), over the
// characters: sparks, trail, sprite, explosion.
inline constexpr int kLanzadoChispas = 23;
inline constexpr int kLanzadoEstela = 24;
inline constexpr int kLanzado = 25;
inline constexpr int kLanzadoExplosion = 26;

// The pooled effects, over everything of the level; a hit's ring over its
// smoke, sparks and embers over the ring.
inline constexpr int kEfectos = 30;
inline constexpr int kEfectosDestello = 31;
inline constexpr int kEfectosChispas = 32;

// Where the first-time player's hand draws the pouch to, over all of it.
inline constexpr int kTutorialObjetivo = 33;
}  // namespace DrawOrder
