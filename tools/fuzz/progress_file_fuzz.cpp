// Feeds arbitrary bytes to the progress-file reader. A refused input must
// leave the live record exactly as it was; an accepted one must hold values
// in range, and writing it must give a file that reads back the same.
#include <cstdint>
#include <cstdlib>

#include "data/progress_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DatosManager live;
  live.coins = 17;
  std::string problem = ProgressFile::Decode({data, size}, live);
  if (!problem.empty()) {
    if (live.coins != 17) std::abort();
    return 0;
  }
  if (!ProgressFile::CheckRanges(live).empty()) std::abort();
  DatosManager again;
  if (!ProgressFile::Decode(ProgressFile::Encode(live), again).empty()) std::abort();
  if (again.coins != live.coins || again.nivelPersonaje != live.nivelPersonaje ||
      again.cantidadCartas != live.cantidadCartas)
    std::abort();
  return 0;
}
