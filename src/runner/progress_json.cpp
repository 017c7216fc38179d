#include "runner/progress_json.h"

#include <cstdio>
#include <cstdlib>

#include "data/level_file.h"

namespace {

double ShortestDecimal(float v) {
  char text[32];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(v));
    if (std::strtof(text, nullptr) == v) break;
  }
  return std::strtod(text, nullptr);
}

}  // namespace

nlohmann::ordered_json ProgressToJson(const DatosManager& d) {
  nlohmann::ordered_json j;
  j["coins"] = d.coins;
  j["diamantes"] = d.diamantes;
  j["nivelHonda"] = d.nivelHonda;
  j["nivel"] = d.nivel;
  j["expActual"] = ShortestDecimal(d.expActual);
  j["expSiguienteNivel"] = ShortestDecimal(d.expSiguienteNivel);
  j["nivelPersonaje"] = d.nivelPersonaje;
  j["cantidadCartas"] = d.cantidadCartas;
  return j;
}

nlohmann::ordered_json LevelsToJson(const NivelesCargados& n) {
  return nlohmann::ordered_json::parse(LevelFile::Encode(n));
}
