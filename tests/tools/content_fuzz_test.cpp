// The content fuzzers' harnesses run over their seeds and a few hostile
// inputs in every build, as the fuzzers would run them: the game's own
// files are taken, the hostile ones refused with one line, none aborts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content_fuzz.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

std::string Text(const fs::path& p) { return Files::ReadAllText(p.string()).data; }

TEST(ContentFuzz, EveryLevelOfTheGameIsTakenAndHostileOnesRefused) {
  int levels = 0;
  for (const auto& e : fs::directory_iterator(fs::path(TIRACHINAS_CONTENT_DIR) / "levels")) {
    EXPECT_TRUE(ContentFuzz::LevelFile(Text(e.path()))) << e.path();
    ++levels;
  }
  EXPECT_GT(levels, 0);
  const std::string level = Text(fs::path(TIRACHINAS_CONTENT_DIR) / "levels/level_001.json");
  std::string deep(20000, '[');
  deep += std::string(20000, ']');
  const std::string hostile[] = {
      "",
      "{",
      deep,
      R"({"sizeCamera": 1e400})",
      level.substr(0, level.size() / 2),
      // The level's first key given twice.
      "{" + level.substr(1, level.find(',') - 1) + "," + level.substr(1),
      std::string(1 << 20, ' ') + "null",
  };
  for (const std::string& text : hostile) EXPECT_FALSE(ContentFuzz::LevelFile(text)) << text.substr(0, 60);
}

TEST(ContentFuzz, EveryCatalogueFileIsTakenAndDamagedOnesRefused) {
  const auto seeds = ContentFuzz::CatalogueSeeds();
  EXPECT_GE(seeds.size(), 5u);
  for (const std::string& seed : seeds) {
    EXPECT_TRUE(ContentFuzz::CatalogueFile(seed)) << ContentFuzz::CatalogueFiles()[static_cast<unsigned char>(seed[0])];
    // Cut short, and with its first value's number beyond a double.
    EXPECT_FALSE(ContentFuzz::CatalogueFile(seed.substr(0, seed.size() / 2)));
    std::string overflow = seed;
    const std::size_t digit = overflow.find_first_of("0123456789", 1);
    ASSERT_NE(digit, std::string::npos);
    overflow.insert(digit, "9e999");
    EXPECT_FALSE(ContentFuzz::CatalogueFile(overflow));
  }
  // The copy is put back after each input: the seeds are taken again.
  for (const std::string& seed : seeds) EXPECT_TRUE(ContentFuzz::CatalogueFile(seed));
}

}  // namespace
