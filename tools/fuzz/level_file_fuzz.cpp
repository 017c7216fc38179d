// Feeds arbitrary text to the level-file reader; an accepted file must write
// back to a file that reads the same, and merging it into a live record (as
// the game does at start) must leave every live list at its catalogue length.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  NivelesCargados read;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!LevelFile::Decode(text, read).empty()) return 0;
  NivelesCargados again;
  std::string written = LevelFile::Encode(read);
  if (!LevelFile::Decode(written, again).empty() || LevelFile::Encode(again) != written) std::abort();

  // A catalogue of three levels with 0, 2 and 5 candies.
  NivelesCargados vivo;
  vivo.nivelesDesbloqueado.assign(3, false);
  vivo.score.assign(3, 0);
  for (std::size_t candies : {0u, 2u, 5u}) vivo.caramelo.push_back(Caramelos{std::vector<bool>(candies, false)});
  if (!LevelFile::CheckForCatalogue(read, 3).empty()) return 0;
  LevelFile::Merge(read, vivo);
  if (vivo.nivelesDesbloqueado.size() != 3 || vivo.score.size() != 3 || vivo.caramelo.size() != 3 ||
      vivo.caramelo[0].caramelo.size() != 0 || vivo.caramelo[1].caramelo.size() != 2 ||
      vivo.caramelo[2].caramelo.size() != 5)
    std::abort();
  return 0;
}
