// The level file: the per-level record (NivelesCargados) as JSON, one line
// with no white space and the keys in this order:
//   {"nivelesDesbloqueado":[false,true],"score":[40000,0],
//    "caramelo":[{"caramelo":[true]},{"caramelo":[]}]}
// Keys are read by name; other keys are ignored.
//
// Decode refuses, as a whole and with one message, text that is not JSON, a
// missing key, a value of the wrong type, a score outside int32 and score or
// caramelo lists shorter than nivelesDesbloqueado. How a sound file is merged
// into the live record is DatosSO's business (it knows the catalogue).
#pragma once

#include <string>
#include <string_view>

#include "data/niveles_cargados.h"

class LevelFile {
 public:
  static std::string Encode(const NivelesCargados& niveles);
  // Fills `out` (replacing what it held); returns "" or the problem.
  static std::string Decode(std::string_view text, NivelesCargados& out);
};
