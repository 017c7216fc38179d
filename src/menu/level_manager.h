// The menu controller. So far only its static current level number is built;
// the level select, the menu's entrance, balances and audio controls come
// later.
//
// LevelManager::nivel is 1-based: 1 when the application starts, set by the
// level select, raised by the next-level step, 0 after leaving a match.
// Readers look the layout up anew as contenedorDatos.niveles[nivel - 1].
#pragma once

#include <cstdint>

#include "platform/scene.h"

class LevelManager : public Component {
 public:
  static inline std::int32_t nivel = 1;
};
