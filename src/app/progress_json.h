// The player progress record as JSON, with the keys tirachinas-save read
// prints and write takes: coins, diamantes, nivelHonda, nivel, expActual,
// expSiguienteNivel, nivelPersonaje, cantidadCartas. Floats are written as
// the shortest decimal that reads back as the same float.
#pragma once

#include <nlohmann/json.hpp>

#include "data/datos_manager.h"

nlohmann::ordered_json ProgressJson(const DatosManager& d);
