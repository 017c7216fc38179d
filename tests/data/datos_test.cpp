#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "data/datos.h"
#include "data/level_file.h"
#include "data/progress_file.h"
#include "engine/scene/runtime.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "temp_folder.h"

namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Only the number of extras per level is filled in, since that sets the length of a level's candy
// list. Catalogue({1, 0, 3, 2}) gives four levels, of which level 3, at index 2, has three
// candies.
ContenedorDatos Catalogue(const std::vector<int>& extrasPerLevel) {
  ContenedorDatos c;
  for (int extras : extrasPerLevel) {
    NivelesSo level;
    level.posicionesObjectosExtras.resize(static_cast<std::size_t>(extras));
    c.niveles.push_back(level);
  }
  return c;
}

// Files beside `path` whose name starts with its name and says "refused".
std::vector<std::string> RefusedCopies(const std::string& path) {
  std::vector<std::string> out;
  // Whatever follows the dash is left open, so several copies of one file would all be found. The
  // parent folder must exist, or the directory iterator throws.
  std::string prefix = fs::path(path).filename().string() + ".refused-";
  for (const auto& e : fs::directory_iterator(fs::path(path).parent_path()))
    if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().string());
  return out;
}

// Counts line ends, which the tests use as the number of messages; a last line without a line end
// would not count.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// A runtime whose two scenes each hold a Datos on the shared asset, as the
// menu and the match do.
class DatosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The data path must be in place before the first Enter, because the file paths in the asset
    // are built from it. The static instance is cleared as well, since it would still point at an
    // object of the previous test.
    Files::SetPersistentDataPath(dir.Path());
    Datos::datos = nullptr;
    catalogue = Catalogue({1, 0, 3, 2});
    so.contenedorDatos = &catalogue;
    // The layout holds the fixture and the asset by address, so a test may replace the catalogue
    // before its first Enter and Datos sees the new one.
    auto layout = [this](Scene& s) { s.CreateObject("datos").AddComponent<Datos>(&so); };
    SceneManager::Register(0, "menu", layout);
    SceneManager::Register(1, "match", layout);
  }
  void TearDown() override {
    // The fault hook and the data path are static and would carry over into the next test. The
    // hook may also refer to locals of a test that stopped early, so it goes first.
    Files::SetCreateFaultForTesting({});
    Files::SetPersistentDataPath("");
  }

  // Loads a scene holding Datos: the live records are reset and reloaded.
  void Enter(int scene) {
    runtime.Scenes().LoadNow(scene);
    // A whole frame runs after the load, so the checks see the records and the scene's objects
    // once Datos has done its work.
    runtime.RunFrame();
  }
  std::string ProgressPath() const { return dir / "12122222.json"; }
  std::string LevelPath() const { return dir / "Datos.json"; }
  DatosManager& dm() { return so.datosManager; }
  NivelesCargados& nc() { return so.nivelesCargados; }

  // Members are destroyed in reverse order: the runtime goes first, while the asset, the catalogue
  // and the folder its scenes rely on still exist.
  TempFolder dir;
  ContenedorDatos catalogue;
  DatosSO so;
  engine::Runtime runtime;
};

TEST_F(DatosTest, FirstStartWithNoFilesGivesANewPlayer) {
  testing::internal::CaptureStderr();
  Enter(0);
  // Missing files are the normal state of a new player and must not produce a message.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_NE(Datos::datos, nullptr);
  EXPECT_EQ(so.pathBinary, ProgressPath());
  EXPECT_EQ(so.pathJson, LevelPath());
  EXPECT_EQ(dm().nivel, 1);
  EXPECT_EQ(dm().nivelHonda, 1);
  EXPECT_EQ(dm().coins, 0);
  EXPECT_EQ(dm().diamantes, 0);
  EXPECT_EQ(dm().expActual, 0);
  EXPECT_EQ(dm().expSiguienteNivel, 200);
  EXPECT_EQ(dm().nivelPersonaje, std::vector<std::int32_t>(15, 1));
  EXPECT_EQ(dm().cantidadCartas, std::vector<std::int32_t>(15, 0));
  // The list lengths come from the catalogue: four levels, with three candy flags at index 2 and
  // none at index 1.
  EXPECT_EQ(nc().nivelesDesbloqueado, std::vector<bool>(4, false));
  EXPECT_EQ(nc().score, std::vector<std::int32_t>(4, 0));
  ASSERT_EQ(nc().caramelo.size(), 4u);
  EXPECT_EQ(nc().caramelo[2].caramelo, std::vector<bool>(3, false));
  EXPECT_TRUE(nc().caramelo[1].caramelo.empty());
  // Entering a scene only reads; the first save is what creates a file.
  EXPECT_FALSE(Files::Exists(ProgressPath()));
  EXPECT_FALSE(Files::Exists(LevelPath()));

  ASSERT_TRUE(Datos::datos->GuardaNivelesDatos(1, 100, {false, false, false, false, false}));
  EXPECT_TRUE(Files::Exists(LevelPath()));
}

TEST_F(DatosTest, WinningALevelTwiceKeepsTheBestScoreTheCallerPasses) {
  Enter(0);
  Datos::datos->GuardaNivelesDatos(3, 42000, std::vector<bool>(5, false));
  // The caller takes the maximum before saving: max(42000, 30000) passes 42000 again.
  Datos::datos->GuardaNivelesDatos(3, std::max(nc().score[2], 30000), std::vector<bool>(5, false));
  Enter(1);
  EXPECT_EQ(nc().score[2], 42000);
  // Levels count from 1 and the lists from 0, so winning level 3 opens index 3, which is level 4.
  EXPECT_EQ(nc().nivelesDesbloqueado, (std::vector<bool>{false, false, false, true}));
}

TEST_F(DatosTest, CandiesOnceCollectedStayCollectedAcrossWins) {
  Enter(0);
  // The flags of each win are merged by OR: 10100, then 01000, then 00000 give 11100, cut to the
  // three candies of level 3. The check before Enter covers memory, the one after it the file.
  Datos::datos->GuardaNivelesDatos(3, 10, {true, false, true, false, false});
  Datos::datos->GuardaNivelesDatos(3, 10, {false, true, false, false, false});
  Datos::datos->GuardaNivelesDatos(3, 10, {false, false, false, false, false});
  EXPECT_EQ(nc().caramelo[2].caramelo, (std::vector<bool>{true, true, true}));
  Enter(1);
  EXPECT_EQ(nc().caramelo[2].caramelo, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(nc().caramelo[3].caramelo, (std::vector<bool>{false, false}));
}

TEST_F(DatosTest, WinningTheLastLevelStoresItsScoreAndOpensNothing) {
  Enter(0);
  // Level 4 is the last of four, so the next index, 4, lies outside the list and no level may be
  // opened. Of the five flags passed, the level's two are kept.
  ASSERT_TRUE(Datos::datos->GuardaNivelesDatos(4, 900, {true, true, false, false, false}));
  Enter(1);
  EXPECT_EQ(nc().score[3], 900);
  EXPECT_EQ(nc().caramelo[3].caramelo, (std::vector<bool>{true, true}));
  EXPECT_EQ(nc().nivelesDesbloqueado, std::vector<bool>(4, false));
}

// Writes a level file for `levels` levels, each with two candies, level k
// scored 1000 * (k + 1) and opened.
void WriteLevelFile(const std::string& path, int levels) {
  // Writes the file directly rather than through Datos, so its level count may differ from the
  // catalogue's. A failed ASSERT here returns from this helper only; the calling test is marked
  // failed but runs on.
  NivelesCargados n;
  for (int k = 0; k < levels; ++k) {
    n.nivelesDesbloqueado.push_back(true);
    n.score.push_back(1000 * (k + 1));
    n.caramelo.push_back(Caramelos{{true, true}});
  }
  ASSERT_TRUE(Files::WriteAllText(path, LevelFile::Encode(n)));
}

TEST_F(DatosTest, LevelFileFromAShorterCatalogueFillsTheFront) {
  catalogue = Catalogue(std::vector<int>(84, 2));
  WriteLevelFile(LevelPath(), 42);
  Enter(0);
  ASSERT_EQ(nc().score.size(), 84u);
  // Index 41 is the last level in the file, scored 1000 * 42; index 42 is the first one that keeps
  // its reset values.
  EXPECT_EQ(nc().score[41], 42000);
  EXPECT_TRUE(nc().nivelesDesbloqueado[41]);
  EXPECT_EQ(nc().caramelo[41].caramelo, (std::vector<bool>{true, true}));
  EXPECT_EQ(nc().score[42], 0);
  EXPECT_FALSE(nc().nivelesDesbloqueado[42]);
  EXPECT_EQ(nc().caramelo[83].caramelo, (std::vector<bool>{false, false}));
}

TEST_F(DatosTest, LevelFileFromALongerCatalogueIsIgnoredAndKeptAside) {
  catalogue = Catalogue(std::vector<int>(42, 2));
  WriteLevelFile(LevelPath(), 84);
  // The bytes are read before Enter, so the copy kept aside can be compared with what was there.
  std::string original = Files::ReadAllText(LevelPath()).data;
  testing::internal::CaptureStderr();
  Enter(0);
  std::string err = testing::internal::GetCapturedStderr();
  // The first 42 entries would fit, yet none is taken: a file with too many levels is refused as a
  // whole.
  EXPECT_EQ(nc().score, std::vector<std::int32_t>(42, 0));
  EXPECT_EQ(nc().nivelesDesbloqueado, std::vector<bool>(42, false));
  auto kept = RefusedCopies(LevelPath());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(Files::ReadAllText(kept[0]).data, original);
  EXPECT_EQ(Lines(err), 1);
  EXPECT_THAT(err, HasSubstr("written for 84 levels, the catalogue has 42"));
}

// A content update that adds a candy to a level must not cost the player the
// level file: the new candy is simply not collected yet.
TEST_F(DatosTest, CandyListsOfAnotherLengthAreReadAndWrittenBackAtTheLevelsLength) {
  ASSERT_TRUE(Files::WriteAllText(
      LevelPath(),
      R"({"nivelesDesbloqueado":[false,true,true,false],"score":[100,200,300,0],)"
      R"("caramelo":[{"caramelo":[]},{"caramelo":[]},{"caramelo":[true]},{"caramelo":[true,true,true]}]})"));
  testing::internal::CaptureStderr();
  Enter(0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(RefusedCopies(LevelPath()).empty());
  EXPECT_EQ(nc().score, (std::vector<std::int32_t>{100, 200, 300, 0}));
  EXPECT_EQ(nc().nivelesDesbloqueado, (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(nc().caramelo[0].caramelo, std::vector<bool>{false});
  EXPECT_EQ(nc().caramelo[2].caramelo, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(nc().caramelo[3].caramelo, (std::vector<bool>{true, true}));  // the surplus flag is dropped

  ASSERT_TRUE(Datos::datos->GuardaNivelesDatos(1, 150, {true, false, false, false, false}));
  EXPECT_EQ(
      Files::ReadAllText(LevelPath()).data,
      R"({"nivelesDesbloqueado":[false,true,true,false],"score":[150,200,300,0],)"
      R"("caramelo":[{"caramelo":[true]},{"caramelo":[]},{"caramelo":[true,false,false]},{"caramelo":[true,true]}]})");
}

// A data folder that cannot be written is said once at start; each failed
// save says so again; the game goes on with the progress in memory, also
// across the reloads of scene changes.
TEST_F(DatosTest, AnUnwritableDataFolderIsSaidOnceAndTheProgressStaysInMemory) {
  struct Case {
    const char* name;
    std::string folder;
    int fault;  // errno for every creation in the folder, 0 for none
    const char* cause;
  };
  ASSERT_TRUE(Files::WriteAllText(dir / "plain", "a file where a folder should be"));
  const Case cases[] = {
      {"parent is a file", dir / "plain/data", 0, "is not a folder"},
      {"read-only folder", dir / "readonly", EROFS, "Read-only file system"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.fault) {
      ASSERT_TRUE(Files::CreateDirectory(c.folder));
      Files::SetCreateFaultForTesting(
          [&](const std::string& p) { return fs::path(p).parent_path() == c.folder ? c.fault : 0; });
    }
    Files::SetPersistentDataPath(c.folder);
    Datos::datos = nullptr;
    so.progressSaving = so.levelsSaving = {};

    testing::internal::CaptureStderr();
    Enter(0);
    Enter(1);
    std::string start = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(start), 1) << start;
    EXPECT_THAT(start, HasSubstr(c.folder));
    EXPECT_THAT(start, HasSubstr(c.cause));
    EXPECT_THAT(start, HasSubstr("cannot be saved"));

    dm().coins = 300;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Datos::datos->GuardarDatos());
    EXPECT_FALSE(Datos::datos->GuardaNivelesDatos(1, 500, std::vector<bool>(5, false)));
    std::string saves = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(saves), 2) << saves;
    EXPECT_THAT(saves, HasSubstr(c.folder + "/12122222.json: "));
    EXPECT_THAT(saves, HasSubstr(c.folder + "/Datos.json: "));
    EXPECT_THAT(saves, HasSubstr(c.cause));

    Enter(0);
    EXPECT_EQ(dm().coins, 300);
    EXPECT_EQ(nc().score[0], 500);
    EXPECT_TRUE(nc().nivelesDesbloqueado[1]);
    Files::SetCreateFaultForTesting({});
  }

  // Once a write lands again, scene changes reload from the files as usual.
  Files::SetPersistentDataPath(dir.Path());
  Enter(1);
  EXPECT_EQ(dm().coins, 300);
  ASSERT_TRUE(Datos::datos->GuardarDatos());
  ASSERT_TRUE(Datos::datos->GuardaNivelesDatos(1, 500, std::vector<bool>(5, false)));
  dm().coins = 999;
  Enter(1);
  EXPECT_EQ(dm().coins, 300);
}

TEST_F(DatosTest, DamagedFilesAreRefusedWholeKeptAsideAndNeverOverwritten) {
  struct Case {
    const char* name;
    std::string file;  // which file is damaged
    std::string content;
    const char* reason;
  };
  std::vector<Case> cases = {
      {"level file not JSON", "Datos.json", "{\"nivelesDesbloqueado\":[tr", "not valid JSON"},
      {"level file without score", "Datos.json", R"({"nivelesDesbloqueado":[true],"caramelo":[{"caramelo":[true]}]})",
       "\"score\" is missing"},
      {"progress file of text", "12122222.json", "not a binary message", "does not start with a header"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder local;
    Files::SetPersistentDataPath(local.Path());
    Datos::datos = nullptr;
    // A sound file of the other kind, so that only the damaged one is refused.
    DatosManager saved;
    saved.coins = 77;
    ASSERT_TRUE(ProgressFile::Save(local / "12122222.json", saved));
    if (c.file == "12122222.json") WriteLevelFile(local / "Datos.json", 1);
    ASSERT_TRUE(Files::WriteAllText(local / c.file, c.content));

    dm().coins = 5;  // what a previous session held in memory
    testing::internal::CaptureStderr();
    Enter(0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(err), 1) << err;
    EXPECT_THAT(err, HasSubstr(local / c.file));
    EXPECT_THAT(err, HasSubstr(c.reason));
    auto kept = RefusedCopies(local / c.file);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Files::ReadAllText(kept[0]).data, c.content);
    if (c.file == "Datos.json") {
      EXPECT_EQ(dm().coins, 77);
      EXPECT_EQ(nc().score, std::vector<std::int32_t>(4, 0));
    } else {
      EXPECT_EQ(dm().coins, 0);  // the reset values stand
      EXPECT_EQ(nc().score[0], 1000);
    }

    // The next saves write fresh files; the kept copy is untouched.
    ASSERT_TRUE(Datos::datos->GuardarDatos());
    ASSERT_TRUE(Datos::datos->GuardaNivelesDatos(1, 10, std::vector<bool>(5, false)));
    EXPECT_EQ(Files::ReadAllText(kept[0]).data, c.content);
    EXPECT_EQ(RefusedCopies(local / c.file).size(), 1u);
  }
}

// What stands in a player's file's place and cannot be read, even by root:
// made at `path`, and told apart again once it has been moved aside.
struct Unreadable {
  const char* name;
  void (*make)(const std::string& path);
  bool (*is)(const std::string& path);
  const char* reason;
};
const Unreadable kUnreadable[] = {
    {"a folder", [](const std::string& p) { fs::create_directory(p); },
     [](const std::string& p) { return fs::is_directory(fs::symlink_status(p)); }, "is a folder, not a file"},
    // A pipe with no writer: a blocking open would wait for ever.
    {"a named pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
     [](const std::string& p) { return fs::is_fifo(fs::symlink_status(p)); }, "is a named pipe, not a file"},
    {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
     [](const std::string& p) { return fs::is_symlink(fs::symlink_status(p)); }, "is a device, not a file"},
    // Sparse: 2 GB that take no room on the disk, read in whole before.
    {"a file of 2 GB",
     [](const std::string& p) {
       std::ofstream{p};
       fs::resize_file(p, 2ull << 30);
     },
     [](const std::string& p) { return fs::is_regular_file(p) && fs::file_size(p) == 2ull << 30; },
     "is 2147483648 bytes long, more than the"},
};

// A player's file that exists and cannot be read must not be lost: it is
// moved aside with one warning, the game starts from the new-player values
// and its saves make a fresh file.
TEST_F(DatosTest, AFileThatCannotBeReadIsMovedAsideBeforeAnySave) {
  for (const char* file : {"12122222.json", "Datos.json"}) {
    for (const Unreadable& u : kUnreadable) {
      SCOPED_TRACE(std::string(file) + " is " + u.name);
      TempFolder local;
      Files::SetPersistentDataPath(local.Path());
      Datos::datos = nullptr;
      so.progressSaving = so.levelsSaving = {};
      u.make(local / file);

      testing::internal::CaptureStderr();
      Enter(0);
      Enter(1);
      std::string err = testing::internal::GetCapturedStderr();
      EXPECT_EQ(Lines(err), 1) << err;
      EXPECT_THAT(err, HasSubstr(local / file));
      EXPECT_THAT(err, HasSubstr(u.reason));
      auto kept = RefusedCopies(local / file);
      ASSERT_EQ(kept.size(), 1u);
      EXPECT_TRUE(u.is(kept[0]));
      EXPECT_EQ(dm().coins, 0);
      EXPECT_EQ(nc().score, std::vector<std::int32_t>(4, 0));

      dm().coins = 40;
      ASSERT_TRUE(Datos::datos->GuardarDatos());
      ASSERT_TRUE(Datos::datos->GuardaNivelesDatos(1, 10, std::vector<bool>(5, false)));
      EXPECT_TRUE(u.is(kept[0]));
      EXPECT_TRUE(fs::is_regular_file(local / file));
    }
  }
}

// Where the file cannot be moved aside either, it is left as it is: the
// game plays on but never writes over it, and says so once.
TEST_F(DatosTest, AFileThatCanBeNeitherReadNorMovedIsNeverWrittenOver) {
  for (const char* file : {"12122222.json", "Datos.json"}) {
    SCOPED_TRACE(file);
    TempFolder local;
    Files::SetPersistentDataPath(local.Path());
    Datos::datos = nullptr;
    so.progressSaving = so.levelsSaving = {};
    ASSERT_TRUE(Files::WriteAllText(local / file, "damaged"));
    Files::SetCreateFaultForTesting([](const std::string& p) { return p.find(".refused-") != p.npos ? EPERM : 0; });

    testing::internal::CaptureStderr();
    Enter(0);
    dm().coins = 40;
    FileStatus progress = Datos::datos->GuardarDatos();
    FileStatus levels = Datos::datos->GuardaNivelesDatos(1, 10, std::vector<bool>(5, false));
    Enter(1);
    std::string err = testing::internal::GetCapturedStderr();
    Files::SetCreateFaultForTesting({});
    EXPECT_EQ(Lines(err), 1) << err;
    EXPECT_THAT(err, HasSubstr("it could not be kept aside"));
    EXPECT_THAT(err, HasSubstr("not written over"));
    EXPECT_EQ(Files::ReadAllText(local / file).data, "damaged");
    SavingState& kept = std::string(file) == "Datos.json" ? so.levelsSaving : so.progressSaving;
    SavingState& other = std::string(file) == "Datos.json" ? so.progressSaving : so.levelsSaving;
    EXPECT_TRUE(kept.leftAlone && kept.failing);
    EXPECT_FALSE(other.failing);
    EXPECT_FALSE(std::string(file) == "Datos.json" ? levels : progress);
    EXPECT_TRUE(std::string(file) == "Datos.json" ? progress : levels);
    EXPECT_EQ(dm().coins, 40);  // what was earned stays in play
  }
}

// A progress file of mode 600 that belongs to another user, in a folder the
// player may write: the player cannot read it. Tests run as root here, whom
// no mode stops, so the player is a forked child that drops to the user
// nobody first; the parent then looks at what the child left.
TEST_F(DatosTest, AProgressFileOfAnotherUserIsKeptAsideNotWrittenOver) {
  TempFolder local;
  fs::permissions(local.Path(), fs::perms::all);
  DatosManager theirs;
  theirs.coins = 500;
  ASSERT_TRUE(ProgressFile::Save(local / "12122222.json", theirs));
  const std::string original = Files::ReadAllText(local / "12122222.json").data;
  fs::permissions(local / "12122222.json", fs::perms::owner_read | fs::perms::owner_write);
  if (geteuid() != 0) fs::permissions(local / "12122222.json", fs::perms::none);

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
    Files::SetPersistentDataPath(local.Path());
    Datos::datos = nullptr;
    testing::internal::CaptureStderr();
    Enter(0);
    const bool fresh = dm().coins == 0;
    dm().coins = 50;  // a reward, saved at once
    const bool saved = Datos::datos->GuardarDatos().Ok();
    testing::internal::GetCapturedStderr();
    _exit(!fresh ? 11 : !saved ? 12 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  auto kept = RefusedCopies(local / "12122222.json");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(Files::ReadAllText(kept[0]).data, original);
  DatosManager now;
  ASSERT_TRUE(ProgressFile::Load(local / "12122222.json", now));
  EXPECT_EQ(now.coins, 50);
}

// A data folder the player may not look into hides all three files: one
// line says so, not one for the folder and one for each file. Run as the
// user nobody in a forked child, since no mode stops root.
TEST_F(DatosTest, AFolderThatCannotBeOpenedIsOneWarning) {
  TempFolder local;
  const std::string data = local / "data";
  ASSERT_TRUE(Files::CreateDirectory(data));
  ASSERT_TRUE(ProgressFile::Save(data + "/12122222.json", DatosManager{}));
  WriteLevelFile(data + "/Datos.json", 2);
  ASSERT_TRUE(Files::WriteAllText(data + "/settings.json", R"({"Musica": -10})"));
  fs::permissions(local.Path(), fs::perms::all);
  fs::permissions(data, fs::perms::owner_all);
  if (geteuid() != 0) fs::permissions(data, fs::perms::none);

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
    Files::SetPersistentDataPath(data);
    Datos::datos = nullptr;
    testing::internal::CaptureStderr();
    Enter(0);
    Settings::GetFloat("Musica");
    const std::string err = testing::internal::GetCapturedStderr();
    const bool oneLine = Lines(err) == 1 && err.find(data + ": cannot open the folder") != std::string::npos;
    const bool keptOff = so.progressSaving.leftAlone && so.levelsSaving.leftAlone;
    _exit(!oneLine ? 11 : !keptOff ? 12 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  fs::permissions(data, fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "11: not one line naming the folder; 12: a file not kept off";
}

TEST_F(DatosTest, SubirNivelRaisesThePlayerLevelAndRewritesTheFile) {
  Enter(0);
  dm().expActual = 120;
  dm().expSiguienteNivel = 500;
  ASSERT_TRUE(Datos::datos->SubirNivel());
  EXPECT_EQ(dm().nivel, 15);
  DatosManager onDisk;
  // Loads into a separate object, so the checks read the disk and not the live record. The
  // experience figures were set only in memory and reach the file through SubirNivel's own save.
  ASSERT_TRUE(ProgressFile::Load(ProgressPath(), onDisk));
  EXPECT_EQ(onDisk.nivel, 15);
  EXPECT_EQ(onDisk.expActual, 120);
  EXPECT_EQ(onDisk.expSiguienteNivel, 500);
  EXPECT_EQ(dm().expActual, 120);
}

TEST_F(DatosTest, ReenteringASceneWithDatosReloadsAndDropsUnsavedChanges) {
  Enter(0);
  Datos* first = Datos::datos;
  dm().coins = 300;
  dm().cantidadCartas[2] = 4;
  Datos::datos->GuardarDatos();
  dm().coins = 999;  // changed in memory, never written
  nc().score[0] = 5;

  Enter(1);
  EXPECT_EQ(Datos::datos, first);  // the first instance is kept...
  // The first object has moved into the new scene, so a pointer to the instance stays valid across
  // the change.
  EXPECT_EQ(SceneManager::ActiveScene().Find("datos"), &first->Object());
  EXPECT_EQ(SceneManager::ActiveScene().Roots().size(), 1u);  // ...and the copy's object is gone
  EXPECT_EQ(dm().coins, 300);
  EXPECT_EQ(dm().cantidadCartas[2], 4);
  // No level file was ever written in this test, so this 0 comes from the reset and not from a
  // read.
  EXPECT_EQ(nc().score[0], 0);
}

}  // namespace
