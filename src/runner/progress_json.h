// The two progress files as JSON for people and tools: the progress record
// with the fields a player earns (tirachinas-save read, the runner's dump)
// and the level record as the level file holds it.
#pragma once

#include <nlohmann/json.hpp>

#include "data/datos_manager.h"
#include "data/niveles_cargados.h"

// coins, diamantes, nivelHonda, nivel, expActual, expSiguienteNivel,
// nivelPersonaje, cantidadCartas, in this order; the floats as the shortest
// decimals that read back as the same values (0.1f prints as 0.1).
nlohmann::ordered_json ProgressToJson(const DatosManager& d);
// nivelesDesbloqueado, score, caramelo, as in the level file.
nlohmann::ordered_json LevelsToJson(const NivelesCargados& n);
