#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/audio/settings_store.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
 protected:
  // Clears the hook even when a test ends early, as it would otherwise stop the writes of later
  // tests.
  ~SettingsTest() override { Files::SetBeforeRenameHookForTesting(nullptr); }
  static std::string Read(const std::string& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Declared before the paths, which are built from it.
  TempFolder folder;
  fs::path dir = folder.FsPath();
  std::string path = (dir / "settings.json").string();
};

TEST_F(SettingsTest, MissingKeyReadsZeroAndValuesSurviveARestart) {
  {
    engine::SettingsStore store(path);
    EXPECT_FLOAT_EQ(store.GetFloat("Musica"), 0);
    EXPECT_FALSE(store.HasKey("Musica"));
    EXPECT_FALSE(fs::exists(path));  // reading writes nothing
    EXPECT_TRUE(store.SetFloat("Musica", -60));
    EXPECT_TRUE(store.SetFloat("Sonidos", -12.34f));
  }
  engine::SettingsStore again(path);
  EXPECT_TRUE(again.LoadError().empty());
  EXPECT_FLOAT_EQ(again.GetFloat("Musica"), -60);
  // Compared for equality, not nearness: the text in the file must give back the same float.
  EXPECT_EQ(again.GetFloat("Sonidos"), -12.34f);  // exactly the float stored
  EXPECT_FLOAT_EQ(again.GetFloat("Other"), 0);
  again.DeleteKey("Musica");
  // A new store reads the file again, so this shows the deletion on disk and not just in memory.
  EXPECT_FALSE(engine::SettingsStore(path).HasKey("Musica"));
}

TEST_F(SettingsTest, WriteStoppedBeforeTheRenameLeavesTheOldFileWhole) {
  engine::SettingsStore store(path);
  store.SetFloat("Musica", -10);
  std::string before = Read(path);
  // Returning false ends the write before the new file takes the old one's place.
  Files::SetBeforeRenameHookForTesting([](const std::string&) { return false; });
  EXPECT_FALSE(store.SetFloat("Musica", -30));
  Files::SetBeforeRenameHookForTesting(nullptr);
  EXPECT_EQ(Read(path), before);
  EXPECT_FLOAT_EQ(engine::SettingsStore(path).GetFloat("Musica"), -10);
  // Non-finite values are refused and leave the stored one.
  EXPECT_FALSE(store.SetFloat("Sonidos", NAN));
  EXPECT_FALSE(store.HasKey("Sonidos"));
}

// Every refused settings file is moved aside under the name every refused
// player's file gets, and the next change writes a fresh one.
TEST_F(SettingsTest, DamagedFileIsSetAsideAndNeverOverwritten) {
  // Each damage, and what the warning says of it.
  const std::pair<const char*, const char*> damaged[] = {
      {"{\"Musica\": -20", "not valid JSON"},
      {"[1, 2]", "not a JSON object"},
      {"{\"Musica\": \"loud\"}", "the value of \"Musica\" is not a number"},
      {"{\"Musica\": 1e400}", "number overflow"},
      {"{\"Musica\": -20, \"Musica\": 0}", "the key is given twice"},
      {"{\"Musica\": 1e39}", "the value of \"Musica\", 1e+39, is beyond what a setting may hold"},
      {"{\"Musica\": -1e300}", "the value of \"Musica\", -1e+300, is beyond what a setting may hold"}};
  for (const auto& [text, reason] : damaged) {
    for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
    { std::ofstream(path) << text; }
    testing::internal::CaptureStderr();
    engine::SettingsStore store(path);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(path), std::string::npos) << text;
    EXPECT_NE(err.find(reason), std::string::npos) << err;
    EXPECT_FLOAT_EQ(store.GetFloat("Musica"), 0);
    store.SetFloat("Sonidos", -5);
    int asides = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
      if (e.path().filename().string().rfind("settings.json.refused-", 0) == 0) {
        ++asides;
        EXPECT_EQ(Read(e.path().string()), text);
      }
    }
    EXPECT_EQ(asides, 1) << text;
    EXPECT_FLOAT_EQ(engine::SettingsStore(path).GetFloat("Sonidos"), -5);
  }
}

// What stands in the file's place and cannot be read, even by root, is
// moved aside whole, without waiting on a pipe.
TEST_F(SettingsTest, AFolderOrAPipeInItsPlaceIsSetAside) {
  for (bool pipe : {false, true}) {
    if (pipe) {
      ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    } else {
      fs::create_directory(path);
    }
    testing::internal::CaptureStderr();
    engine::SettingsStore store(path);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(pipe ? "is a named pipe, not a file" : "is a folder, not a file"), std::string::npos) << err;
    EXPECT_TRUE(store.SetFloat("Musica", -3));
    EXPECT_FLOAT_EQ(engine::SettingsStore(path).GetFloat("Musica"), -3);
    int asides = 0;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("settings.json.refused-", 0) == 0) {
        ++asides;
        EXPECT_TRUE(pipe ? fs::is_fifo(e.symlink_status()) : fs::is_directory(e.symlink_status()));
        fs::remove_all(e.path());
      }
    EXPECT_EQ(asides, 1);
    fs::remove(path);
  }
}

// A file that can be neither used nor moved aside stays as it is: no change
// of a value writes over it, and the store says why it does not save.
TEST_F(SettingsTest, AFileThatCannotBeMovedAsideIsLeftAlone) {
  { std::ofstream(path) << "{\"Musica\": "; }
  Files::SetCreateFaultForTesting([](const std::string& p) { return p.find(".refused-") != p.npos ? EPERM : 0; });
  testing::internal::CaptureStderr();
  engine::SettingsStore store(path);
  std::string err = testing::internal::GetCapturedStderr();
  Files::SetCreateFaultForTesting({});
  EXPECT_NE(err.find("left as it is and not written over"), std::string::npos) << err;
  EXPECT_FALSE(store.SetFloat("Musica", -5));
  EXPECT_EQ(Read(path), "{\"Musica\": ");
  EXPECT_TRUE(store.Saving().leftAlone);
  EXPECT_TRUE(store.Saving().failing);
}

TEST_F(SettingsTest, FacadeKeepsTheStoreOfTheDataFolder) {
  std::string old = Files::PersistentDataPath();  // NOLINT(performance-unnecessary-copy-initialization): set anew below
  Files::SetPersistentDataPath(dir.string());
  Settings::SetFloat("Musica", -7);
  EXPECT_FLOAT_EQ(Settings::GetFloat("Musica"), -7);
  EXPECT_TRUE(fs::exists(path));
  fs::create_directories(dir / "other");
  Files::SetPersistentDataPath((dir / "other").string());
  EXPECT_FALSE(Settings::HasKey("Musica"));
  Files::SetPersistentDataPath(dir.string());
  EXPECT_FLOAT_EQ(Settings::GetFloat("Musica"), -7);
  Files::SetPersistentDataPath(old);
}

}  // namespace
