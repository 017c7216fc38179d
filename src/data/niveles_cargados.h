// The per-level progress record: one entry per level of the catalogue
// (ContenedorDatos::niveles); entry k belongs to level k + 1.
//
// nivelesDesbloqueado[k] true opens level k + 1: winning level N sets entry
// N. Entry 0 is never set (the level select keeps the first level open).
// score[k] is the best score of level k + 1, 0 when never won.
#pragma once

#include <cstdint>
#include <vector>

#include "data/caramelos.h"

struct NivelesCargados {
  std::vector<bool> nivelesDesbloqueado;
  std::vector<std::int32_t> score;
  std::vector<Caramelos> caramelo;
};
