// Feeds arbitrary text to the level-file reader; an accepted file must write
// back to a file that reads the same.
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
  return 0;
}
