// The level file: the per-level record (NivelesCargados) as JSON, one line
// with no white space and the keys in this order:
//   {"nivelesDesbloqueado":[false,true],"score":[40000,0],
//    "caramelo":[{"caramelo":[true]},{"caramelo":[]}]}
// Keys are read by name; other keys are ignored.
//
// Decode refuses, as a whole and with one message, text that is not JSON, a
// missing key, a value of the wrong type, a score outside int32 and score or
// caramelo lists shorter than nivelesDesbloqueado.
//
// A decoded file is then read against the catalogue, by the game at start
// (DatosSO) and by the save tool before it writes, in two steps:
// CheckForCatalogue refuses a file for more levels than the catalogue has,
// and Merge copies the file into the front of a live record sized from the
// catalogue. A level's candy list may differ in length from the level's
// candies (a content update may add or remove one): missing flags read as
// not collected, flags beyond the level's candies are dropped, and the next
// save writes every list at its level's length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/niveles_cargados.h"

class LevelFile {
 public:
  // The largest file read: 84 levels take about 3 KB.
  static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

  static std::string Encode(const NivelesCargados& niveles);
  // Fills `out` (replacing what it held); returns "" or the problem.
  static std::string Decode(std::string_view text, NivelesCargados& out);

  // "" when a decoded file can be merged into a catalogue of `levels`
  // levels, else the problem.
  static std::string CheckForCatalogue(const NivelesCargados& archivo, std::size_t levels);
  // Copies a checked file into `vivo`, whose lists are sized from the
  // catalogue (one entry per level, one flag per candy); the levels beyond
  // the file's keep their values.
  static void Merge(const NivelesCargados& archivo, NivelesCargados& vivo);
};
