#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "temp_folder.h"
#include "platform/files.h"

namespace {

using ::testing::HasSubstr;

class FilesTest : public ::testing::Test {
 protected:
  void TearDown() override { Files::SetBeforeRenameHookForTesting({}); }
  TempFolder dir;
};

TEST_F(FilesTest, TextAndBytesRoundTripAndReplaceTheOldContent) {
  std::string path = dir / "a.txt";
  ASSERT_TRUE(Files::WriteAllText(path, "first version, longer than the second"));
  ASSERT_TRUE(Files::WriteAllText(path, "second"));
  auto text = Files::ReadAllText(path);
  ASSERT_TRUE(text) << text.error;
  EXPECT_EQ(text.data, "second");

  std::vector<std::uint8_t> bytes{0, 1, 0xff, 0, 42};
  ASSERT_TRUE(Files::WriteAllBytes(path, bytes));
  auto back = Files::ReadAllBytes(path);
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(back.data, bytes);
  EXPECT_FALSE(Files::Exists(path + ".tmp"));
}

TEST_F(FilesTest, MissingFileIsReportedAsMissingWithItsName) {
  std::string path = dir / "nope.json";
  EXPECT_FALSE(Files::Exists(path));
  auto text = Files::ReadAllText(path);
  EXPECT_FALSE(text);
  EXPECT_TRUE(text.missing);
  EXPECT_THAT(text.error, HasSubstr(path));

  // A folder in place of a file exists but is not missing.
  auto folder = Files::ReadAllBytes(dir.Path());
  EXPECT_FALSE(folder);
  EXPECT_FALSE(folder.missing);
}

TEST_F(FilesTest, WriteInterruptedBeforeTheRenameLeavesTheOldFileWhole) {
  std::string path = dir / "12122222.json";
  ASSERT_TRUE(Files::WriteAllText(path, "old progress"));
  std::string seenTemp;
  Files::SetBeforeRenameHookForTesting([&](const std::string& temp) {
    seenTemp = temp;
    return false;
  });
  FileStatus status = Files::WriteAllText(path, "new progress that never lands");
  EXPECT_FALSE(status);
  EXPECT_THAT(status.error, HasSubstr(path));
  EXPECT_EQ(Files::ReadAllText(path).data, "old progress");
  // The temporary file is complete and in the same folder, as a dying
  // process would leave it; the next write replaces it and lands.
  EXPECT_EQ(std::filesystem::path(seenTemp).parent_path(), std::filesystem::path(dir.Path()));
  EXPECT_EQ(Files::ReadAllText(seenTemp).data, "new progress that never lands");

  Files::SetBeforeRenameHookForTesting({});
  ASSERT_TRUE(Files::WriteAllText(path, "newer"));
  EXPECT_EQ(Files::ReadAllText(path).data, "newer");
  EXPECT_FALSE(Files::Exists(seenTemp));
}

TEST_F(FilesTest, WriteIntoAMissingFolderFailsNamingTheFile) {
  std::string path = dir / "no/such/folder/x.json";
  FileStatus status = Files::WriteAllText(path, "x");
  EXPECT_FALSE(status);
  EXPECT_THAT(status.error, HasSubstr(path));
}

TEST_F(FilesTest, MoveNeverOverwrites) {
  std::string a = dir / "a", b = dir / "b";
  ASSERT_TRUE(Files::WriteAllText(a, "A"));
  ASSERT_TRUE(Files::WriteAllText(b, "B"));
  EXPECT_FALSE(Files::Move(a, b));
  EXPECT_EQ(Files::ReadAllText(b).data, "B");
  EXPECT_EQ(Files::ReadAllText(a).data, "A");

  std::string c = dir / "c";
  ASSERT_TRUE(Files::Move(a, c));
  EXPECT_FALSE(Files::Exists(a));
  EXPECT_EQ(Files::ReadAllText(c).data, "A");
}

TEST_F(FilesTest, PersistentFolderIsCreatedOnFirstUseWithoutTrailingSlash) {
  Files::SetPersistentDataPath(dir / "save/deeper///");
  EXPECT_EQ(Files::PersistentDataPath(), dir / "save/deeper");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "save/deeper"));

  // The default follows XDG_DATA_HOME, as the platform's own lookup does.
  ::setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
  Files::SetPersistentDataPath("");
  EXPECT_EQ(Files::PersistentDataPath(), dir / "Tirachinas/tirachinas");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Tirachinas/tirachinas"));
  ::unsetenv("XDG_DATA_HOME");
  Files::SetPersistentDataPath("");
}

}  // namespace
