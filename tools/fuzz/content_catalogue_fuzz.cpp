// Feeds arbitrary text to the content loader as one of the catalogue files
// (its first byte picks which; content_fuzz.h says what makes a crash).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "content_fuzz.h"

// With TIRACHINAS_FUZZ_SEEDS set, the seeds are written into that folder
// first (scripts/fuzz.sh does so before a run).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* folder = std::getenv("TIRACHINAS_FUZZ_SEEDS")) {
    for (const std::string& seed : ContentFuzz::CatalogueSeeds())
      std::ofstream(std::string(folder) + "/seed_" + ContentFuzz::CatalogueFiles()[static_cast<unsigned char>(seed[0])],
                    std::ios::binary | std::ios::trunc)
          << seed;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ContentFuzz::CatalogueFile(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
