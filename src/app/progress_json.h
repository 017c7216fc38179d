// The progress record as JSON, as the tools show it: coins, diamantes,
// nivelHonda, nivel, expActual, expSiguienteNivel, nivelPersonaje and
// cantidadCartas, in this order. The experience figures are written as the
// shortest decimals that read back as the same floats (0.1, not
// 0.100000001490116).
#pragma once

#include <nlohmann/json.hpp>

#include "data/datos_manager.h"

nlohmann::ordered_json ProgressToJson(const DatosManager& d);
double ShortestDecimal(float v);
