// The candy flags of one level: one entry per extra object of the level's
// layout (NivelesSo::posicionesObjectosExtras), in that order; true means
// that candy has been collected and is no longer placed.
#pragma once

#include <vector>

struct Caramelos {
  std::vector<bool> caramelo;
};
