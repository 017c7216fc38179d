#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "engine/storage/temp_files.h"
#include "platform/files.h"
#include "temp_folder.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Files::SetBeforeRenameHookForTesting({});
    Files::SetCreateFaultForTesting({});
    Files::SetPersistentDataPath("");
  }
  // The names in the test's folder, sorted.
  std::set<std::string> Names() const {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir.Path())) out.insert(e.path().filename().string());
    return out;
  }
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
  EXPECT_EQ(Names(), std::set<std::string>{"a.txt"});  // no temporary file left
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
  // The temporary file is complete, in the same folder and of this writer,
  // as a dying process would leave it.
  EXPECT_EQ(fs::path(seenTemp).parent_path(), fs::path(dir.Path()));
  EXPECT_EQ(engine::storage::TempFileWriter(fs::path(seenTemp).filename().string()), ::getpid());
  EXPECT_EQ(Files::ReadAllText(seenTemp).data, "new progress that never lands");

  // The next write makes its own temporary file and lands.
  Files::SetBeforeRenameHookForTesting({});
  ASSERT_TRUE(Files::WriteAllText(path, "newer"));
  EXPECT_EQ(Files::ReadAllText(path).data, "newer");
}

// Writer processes race on one file while this process reads it: every read
// must be one writer's content whole, no write may fail, and the file left
// is the last write of one of the writers.
TEST_F(FilesTest, ConcurrentWritersNeverShowAPartOfAFileAndNoneFails) {
  const std::string path = dir / "12122222.json";
  constexpr int kWriters = 4, kWrites = 60;
  // Contents of different lengths, so that a mix or a cut shows.
  auto content = [](int writer, int k) {
    return std::string(static_cast<std::size_t>(3000 + 700 * writer), static_cast<char>('a' + writer)) + "|" +
           std::to_string(writer) + ":" + std::to_string(k);
  };
  ASSERT_TRUE(Files::WriteAllText(path, content(0, -1)));

  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int failures = 0;
      for (int k = 0; k < kWrites; ++k) failures += Files::WriteAllText(path, content(w, k)) ? 0 : 1;
      ::_exit(failures > 100 ? 100 : failures);
    }
    writers.push_back(pid);
  }

  int reads = 0, bad = 0, running = kWriters;
  std::string firstBad;
  while (running > 0) {
    auto text = Files::ReadAllText(path);
    ++reads;
    std::size_t bar = text.data.rfind('|');
    bool whole = text && bar != std::string::npos && bar > 0 &&
                 text.data == content(text.data[0] - 'a', std::atoi(text.data.c_str() + text.data.find(':') + 1));
    if (!whole && bad++ == 0) firstBad = text.error.empty() ? text.data.substr(0, 40) : text.error;
    running = 0;
    for (pid_t& pid : writers) {
      if (pid == 0) continue;
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer's saves failed";
        pid = 0;
      } else {
        ++running;
      }
    }
  }
  EXPECT_EQ(bad, 0) << bad << " of " << reads << " reads saw a part of a file, e.g. " << firstBad;
  EXPECT_GT(reads, kWriters);
  std::string last = Files::ReadAllText(path).data;
  EXPECT_THAT(last, HasSubstr(":" + std::to_string(kWrites - 1)));
  EXPECT_EQ(Names(), std::set<std::string>{"12122222.json"});
}

TEST_F(FilesTest, TemporaryNamesOfOurPatternOnly) {
  struct Case {
    const char* name;
    long pid;
  };
  const Case cases[] = {
      {"12122222.json.4242.0123456789abcdef.tmp", 4242},
      {"settings.json.1.ffffffffffffffff.tmp", 1},
      {".write-check.77.00000000000000aa.tmp", 77},
      {"12122222.json.tmp", 0},  // the name older builds used
      {"notes.tmp", 0},
      {"a.4242.0123456789ABCDEF.tmp", 0},  // not our digits
      {"a.4242.0123456789abcde.tmp", 0},   // 15 digits
      {".4242.0123456789abcdef.tmp", 0},   // no target name
      {"a.04242.0123456789abcdef.tmp", 0},
      {"a.x42.0123456789abcdef.tmp", 0},
      {"a.4242.0123456789abcdef.tmp.bak", 0},
      {"Datos.json", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::storage::TempFileWriter(c.name), c.pid) << c.name;
}

// A writer killed between writing its temporary file and the rename leaves
// the old file whole; the next start removes what it left, and nothing else.
TEST_F(FilesTest, AKilledWritersTemporaryFileIsRemovedAtTheNextStart) {
  const std::string path = dir / "12122222.json";
  ASSERT_TRUE(Files::WriteAllText(path, "saved before"));
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Files::SetBeforeRenameHookForTesting([](const std::string&) {
      ::kill(::getpid(), SIGKILL);
      return true;
    });
    Files::WriteAllText(path, "never lands");
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  std::string left = path + "." + std::to_string(child) + ".";
  int leftovers = 0;
  for (const std::string& n : Names()) leftovers += n.rfind(fs::path(left).filename().string(), 0) == 0;
  ASSERT_EQ(leftovers, 1) << "the killed writer's temporary file";
  EXPECT_EQ(Files::ReadAllText(path).data, "saved before");

  // Beside it: a fresh one of a live writer (this process), an old one of a
  // live writer (its pid may have been reused), and files not of ours.
  const std::string live = path + "." + std::to_string(::getpid()) + ".00000000000000aa.tmp";
  const std::string oldLive = path + "." + std::to_string(::getpid()) + ".00000000000000bb.tmp";
  for (const std::string& p : {live, oldLive, dir / "notes.tmp", dir / "12122222.json.tmp"})
    ASSERT_TRUE(Files::WriteAllText(p, "x"));
  struct timeval twoHoursAgo[2] = {{std::time(nullptr) - 7200, 0}, {std::time(nullptr) - 7200, 0}};
  ASSERT_EQ(::utimes(oldLive.c_str(), twoHoursAgo), 0);

  Files::SetPersistentDataPath(dir.Path());
  ASSERT_TRUE(Files::PersistentDataStatus()) << Files::PersistentDataStatus().error;
  EXPECT_EQ(Names(), (std::set<std::string>{"12122222.json", fs::path(live).filename().string(), "notes.tmp",
                                            "12122222.json.tmp"}));
  EXPECT_EQ(Files::ReadAllText(path).data, "saved before");
}

TEST_F(FilesTest, WriteIntoAMissingFolderFailsNamingTheFileAndTheFolder) {
  std::string path = dir / "no/such/folder/x.json";
  FileStatus status = Files::WriteAllText(path, "x");
  EXPECT_FALSE(status);
  EXPECT_THAT(status.error, HasSubstr(path));
  EXPECT_THAT(status.error, HasSubstr("the folder " + dir / "no/such/folder" + " does not exist"));
}

// A data folder under a regular file, or that is one, cannot be made, also
// by root: the folder's status says why, naming the file once, and so does
// every write into it.
TEST_F(FilesTest, ADataFolderUnderAFileIsReportedWithItsCause) {
  ASSERT_TRUE(Files::WriteAllText(dir / "plain", "a file, not a folder"));
  const struct {
    std::string folder, error;
  } cases[] = {
      {dir / "plain/Tirachinas/tirachinas", dir / "plain/Tirachinas/tirachinas: " + dir / "plain" + " is not a folder"},
      {dir / "plain", dir / "plain: is not a folder"},
  };
  for (const auto& c : cases) {
    Files::SetPersistentDataPath(c.folder);
    EXPECT_EQ(Files::PersistentDataPath(), c.folder);
    FileStatus status = Files::PersistentDataStatus();
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error, c.error);

    FileStatus write = Files::WriteAllText(c.folder + "/12122222.json", "x");
    ASSERT_FALSE(write);
    EXPECT_EQ(write.error, c.folder + "/12122222.json: cannot write: " + status.error);
    EXPECT_THAT(write.error, Not(HasSubstr("No such file")));
  }
}

// What root cannot be refused by chmod, a refusing file system shows through
// the hook: the system's reason reaches the status and every write.
TEST_F(FilesTest, RefusedCreationsGiveTheSystemsReason) {
  struct Case {
    const char* name;
    const char* refusedIn;  // the folder in which creations fail
    int err;
    std::string status;
    std::string write;
  };
  const std::string data = dir / "parent/data";
  const std::string file = data + "/Datos.json";
  const Case cases[] = {
      {"parent not writable", "parent", EACCES,
       data + ": cannot create the folder in " + dir / "parent" + ": Permission denied",
       file + ": cannot write: " + data + ": cannot create the folder in " + dir / "parent" + ": Permission denied"},
      {"read-only folder", "parent/data", EROFS, data + ": cannot write in the folder: Read-only file system",
       file + ": cannot create a temporary file: Read-only file system"},
      {"full disk", "parent/data", ENOSPC, data + ": cannot write in the folder: No space left on device",
       file + ": cannot create a temporary file: No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir / "parent");
    ASSERT_TRUE(Files::CreateDirectory(dir / "parent"));
    if (std::string(c.refusedIn) == "parent/data") {
      ASSERT_TRUE(Files::CreateDirectory(data));
    }
    const std::string refusedIn = dir / c.refusedIn;
    Files::SetCreateFaultForTesting(
        [&](const std::string& p) { return fs::path(p).parent_path() == refusedIn ? c.err : 0; });
    Files::SetPersistentDataPath(data);
    EXPECT_EQ(Files::PersistentDataStatus().error, c.status);
    EXPECT_EQ(Files::WriteAllText(file, "x").error, c.write);
    Files::SetCreateFaultForTesting({});
  }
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

// A read looks at what stands at the path before it takes a byte: nothing
// but a regular file within the read's cap is read, and nothing waits.
TEST_F(FilesTest, AReadRefusesWhatIsNotASmallEnoughFileWithoutWaiting) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* error;
  };
  const Case cases[] = {
      {"folder", [](const std::string& p) { fs::create_directory(p); }, "is a folder, not a file"},
      {"pipe with no writer", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
       "is a named pipe, not a file"},
      {"link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
       "is a device, not a file"},
      {"sparse 4 GB",
       [](const std::string& p) {
         ASSERT_TRUE(Files::WriteAllText(p, ""));
         fs::resize_file(p, 4ull << 30);
       },
       "is 4294967296 bytes long, more than the 1000 such a file may hold"},
      {"one byte over", [](const std::string& p) { ASSERT_TRUE(Files::WriteAllText(p, std::string(1001, 'x'))); },
       "is 1001 bytes long, more than the 1000 such a file may hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = dir / "player.json";
    fs::remove_all(path);
    c.make(path);
    auto text = Files::ReadAllText(path, 1000);
    EXPECT_FALSE(text.missing);
    EXPECT_EQ(text.error, path + ": " + c.error);
    EXPECT_TRUE(text.data.empty());
    EXPECT_FALSE(Files::ReadAllBytes(path, 1000));
  }
  std::string path = dir / "player.json";
  fs::remove_all(path);
  ASSERT_TRUE(Files::WriteAllText(path, std::string(1000, 'x')));
  EXPECT_EQ(Files::ReadAllText(path, 1000).data.size(), 1000u);
}

// Whatever stands at the path is moved aside whole under one naming rule,
// and a name already taken is never written over.
TEST_F(FilesTest, SetAsideKeepsWhateverStandsThereUnderAFreshName) {
  std::string path = dir / "Datos.json";
  ASSERT_TRUE(Files::WriteAllText(path, "first"));
  auto first = Files::SetAside(path);
  ASSERT_TRUE(first) << first.error;
  EXPECT_THAT(first.data, ::testing::MatchesRegex(".*/Datos\\.json\\.refused-20[0-9]{6}T[0-9]{6}Z"));
  fs::create_directory(path);
  ASSERT_EQ(mkfifo((path + "/inside").c_str(), 0644), 0);
  auto second = Files::SetAside(path);
  ASSERT_TRUE(second) << second.error;
  EXPECT_NE(second.data, first.data);
  EXPECT_TRUE(fs::is_fifo(second.data + "/inside"));
  EXPECT_EQ(Files::ReadAllText(first.data).data, "first");
  EXPECT_FALSE(Files::Exists(path));
  EXPECT_FALSE(Files::SetAside(path));  // nothing there
}

TEST_F(FilesTest, PersistentFolderIsCreatedOnFirstUseWithoutTrailingSlash) {
  Files::SetPersistentDataPath(dir / "save/deeper///");
  EXPECT_EQ(Files::PersistentDataPath(), dir / "save/deeper");
  EXPECT_TRUE(fs::is_directory(dir / "save/deeper"));
  EXPECT_TRUE(Files::PersistentDataStatus());
  EXPECT_TRUE(fs::is_empty(dir / "save/deeper"));  // the write check leaves nothing

  // The default follows XDG_DATA_HOME, as the platform's own lookup does.
  ::setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
  Files::SetPersistentDataPath("");
  EXPECT_EQ(Files::PersistentDataPath(), dir / "Tirachinas/tirachinas");
  EXPECT_TRUE(fs::is_directory(dir / "Tirachinas/tirachinas"));
  ::unsetenv("XDG_DATA_HOME");
  Files::SetPersistentDataPath("");
}

}  // namespace
