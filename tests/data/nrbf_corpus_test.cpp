// Runs the progress-file reader over the fuzzing seed corpus (and whatever
// the fuzzer added to it): every file must give a result or an error, and
// the seeds say by their names which one.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/progress_file.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;
const fs::path kCorpus = fs::path(TIRACHINAS_TEST_DATA_DIR) / "nrbf_corpus";

TEST(NrbfCorpus, EveryFileIsReadOrRefusedAsItsNameSays) {
  int valid = 0, damaged = 0;
  for (const auto& entry : fs::directory_iterator(kCorpus)) {
    std::string name = entry.path().filename().string();
    auto bytes = Files::ReadAllBytes(entry.path().string());
    ASSERT_TRUE(bytes) << bytes.error;
    DatosManager live;
    live.coins = -7;  // a marker that no sound file can hold
    std::string problem = ProgressFile::Decode(bytes.data, live);
    if (name.rfind("valid_", 0) == 0) {
      EXPECT_EQ(problem, "") << name;
      EXPECT_GE(live.coins, 0) << name;
      ++valid;
    } else if (name.rfind("damaged_", 0) == 0) {
      EXPECT_NE(problem, "") << name;
      EXPECT_EQ(live.coins, -7) << name << " changed the live record";
      ++damaged;
    }
  }
  EXPECT_GT(valid, 0);
  EXPECT_GT(damaged, 0);
}

// The corpus is written by an independent script; its new-player file must
// be exactly what the game writes for a new record.
TEST(NrbfCorpus, TheNewPlayerSeedIsWhatTheGameWrites) {
  auto seed = Files::ReadAllBytes((kCorpus / "valid_new_player.nrbf").string());
  ASSERT_TRUE(seed) << seed.error;
  EXPECT_EQ(seed.data, ProgressFile::Encode(DatosManager{}));
}

}  // namespace
