// Every test level played to its end through the runner's events: scripted
// shots (tests/data/match/shots) that kill every enemy, and the score, the
// attempt's experience and the sounds of the dump held against the rules:
// 52000 points spread over the level's enemies, halved for a death after
// the fourth launch of the attempt, 100 a broken block; 20 experience a
// death and 5 a break; sound 12 for each death and the block type's break
// sound for each break, on the frame it happened.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "case_name.h"
#include "data/niveles_so.h"
#include "data/progress_file.h"
#include "level/object_polling_so.h"
#include "runner/sim_match_fixture.h"

namespace {

using json = nlohmann::ordered_json;

struct KillRun {
  const char* name;
  int level;
  // The player: a new one (four boost cards), or one of level 14 with two
  // cards of each of types 1 to 3.
  bool veteran;
};

void PrintTo(const KillRun& r, std::ostream* os) { *os << r.name; }

class KillRunFixture : public MatchTest {
 protected:
  // Plays the level's shots for 20 s and returns the end dump.
  json Play(const KillRun& run) {
    if (run.veteran) {
      DatosManager player;
      player.nivel = 14;
      for (int tipo = 1; tipo <= 3; ++tipo) player.cantidadCartas[static_cast<std::size_t>(tipo)] = 2;
      EXPECT_TRUE(ProgressFile::Save(folder.Data() + "/12122222.json", player).Ok());
    }
    const std::filesystem::path shots = std::filesystem::path(TIRACHINAS_TEST_DATA_DIR) / "match" / "shots" /
                                        ("level_00" + std::to_string(run.level) + ".txt");
    SimEventsResult events = ReadEventsFile(shots.string());
    EXPECT_TRUE(events.ok()) << events.error;
    releases_ = 0;
    for (const SimEvent& e : events.events) releases_ += e.verb == "release";
    sim_ = Open(run.level, events.events, 20);
    if (!sim_) return json();
    sim_->Run();
    EXPECT_EQ(sim_->EventError(), "");
    return sim_->Dump();
  }

  const NivelesSo& Level(int level) const {
    return sim_->Game().content->contenedorDatos.niveles[static_cast<std::size_t>(level - 1)];
  }

  static int SoundsAt(const json& dump, int number, double time) {
    int n = 0;
    for (const json& s : dump["sounds"])
      n += s["list"] == "AudioEfectos" && s["number"] == number && std::abs(s["time"].get<double>() - time) < 1e-6;
    return n;
  }
  static int SoundCount(const json& dump, int number) {
    int n = 0;
    for (const json& s : dump["sounds"]) n += s["list"] == "AudioEfectos" && s["number"] == number;
    return n;
  }

  std::unique_ptr<MatchSim> sim_;
  int releases_ = 0;
};

class KillRunTest : public KillRunFixture, public ::testing::WithParamInterface<KillRun> {};

TEST_P(KillRunTest, EveryEnemyDiesAndTheScoreExperienceAndSoundsFollowTheRules) {
  const KillRun run = GetParam();
  const json dump = Play(run);
  ASSERT_TRUE(sim_);
  const NivelesSo& level = Level(run.level);
  const int enemies = static_cast<int>(level.posicionesEnemigos.size());
  const json& ledger = dump["ledger"];
  const json& kills = ledger["kills"];
  const json& blocks = ledger["blocksBroken"];

  // Every enemy of the level died, each once, and the win began once.
  EXPECT_EQ(dump["enemies"], 0);
  ASSERT_EQ(kills.size(), static_cast<std::size_t>(enemies));
  std::set<int> killed;
  for (const json& k : kills) killed.insert(k["enemy"].get<int>());
  EXPECT_EQ(killed.size(), static_cast<std::size_t>(enemies));
  EXPECT_EQ(ledger["winRoutinesStarted"], 1);
  // Every release threw: the launches the ledger counted are the script's.
  EXPECT_EQ(ledger["launches"], releases_);

  // The score from what the ledger saw destroyed, by the rules.
  const int perEnemy = 52000 / enemies;
  EXPECT_EQ(dump["sumarPuntos"], perEnemy);
  int expected = 0;
  for (const json& k : kills) expected += k["launch"].get<int>() <= 3 ? perEnemy : perEnemy / 2;
  expected += 100 * static_cast<int>(blocks.size());
  EXPECT_EQ(dump["score"], expected);
  // Both players are below level 15, so both gather experience.
  EXPECT_DOUBLE_EQ(ledger["expTemporal"].get<double>(), 20.0 * kills.size() + 5.0 * blocks.size());

  // Each death sounded 12 on its frame, and nothing else did; each broken
  // block is gone from play and sounded its type's break on its frame.
  for (const json& k : kills) EXPECT_GE(SoundsAt(dump, 12, k["time"]), 1) << k.dump();
  EXPECT_EQ(SoundCount(dump, 12), enemies);
  const ObjectPollingSO& so = sim_->Game().content->objectPollingSO;
  for (const json& b : blocks) {
    const json& pooled = dump["pools"]["listaBloques"][b["block"].get<std::size_t>()];
    EXPECT_FALSE(pooled["active"]) << b.dump();
    const int sound = so.contenedorTipoBloques[pooled["type"].get<std::size_t>()].audioexplosion;
    EXPECT_GE(SoundsAt(dump, sound, b["time"]), 1) << b.dump();
  }
}

INSTANTIATE_TEST_SUITE_P(TestLevels, KillRunTest,
                         ::testing::Values(KillRun{"level 1", 1, false}, KillRun{"level 2", 2, false},
                                           KillRun{"level 3", 3, true}),
                         PrintedName());

// Worked once by hand for level 2: three enemies, 52000 / 3 = 17333 each.
// The first throw kills two of them (2 x 17333 = 34666), the fourth throw
// kills the last for half, 17333 / 2 = 8666, and three blocks break on the
// way (300): 34666 + 8666 + 300 = 43632.
TEST_F(KillRunFixture, LevelTwoScoresWhatWasWorkedOutByHand) {
  const json dump = Play({"level 2", 2, false});
  ASSERT_TRUE(sim_);
  std::multiset<int> launches;
  for (const json& k : dump["ledger"]["kills"]) launches.insert(k["launch"].get<int>());
  EXPECT_EQ(launches, (std::multiset<int>{1, 1, 4}));
  EXPECT_EQ(dump["ledger"]["blocksBroken"].size(), 3u);
  EXPECT_EQ(dump["score"], 43632);
}

}  // namespace
