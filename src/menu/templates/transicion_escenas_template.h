// The curtain's object: the root "TransicionEscenas" with a Canvas drawn
// over every other (sorting order 1000) and the TransicionEscenas
// component; its child "Cortina" is the layer (`canvas`, hidden until a
// change), which holds "SpriteTransicion", the curtain itself: as high as
// the screen, 2700 canvas units wide (wider than a 21:9 screen), waiting at
// anchored x -2700, with the game's title on it.
#pragma once

#include "platform/scene.h"

inline constexpr const char* kTransicionEscenasTemplateName = "TransicionEscenas";
inline constexpr int kCortinaSortingOrder = 1000;

ObjectTemplate TransicionEscenasTemplate();
