// Feeds arbitrary text to the content loader as a level file of the game's
// content (content_fuzz.h says what makes a crash).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ContentFuzz::LevelFile(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
