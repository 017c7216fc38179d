// The slingshot's launch force at full pull, by slingshot level (4 rows, row
// H - 1). The force grows from 5 with no pull to this value at full pull.
#pragma once

#include <vector>

struct PotenciaHonda {
  std::vector<float> potenciaMaximaHonda;
};
