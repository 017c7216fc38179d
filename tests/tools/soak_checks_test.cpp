// The soak's checks on the match test levels: quiet over honest play (the
// kill scripts of tests/data/match/shots and a soak match), and each one
// catching the fault it is there for when a test puts that fault into a
// running match.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "case_name.h"
#include "flight/game_manager.h"
#include "hud/ui_manager.h"
#include "level/object_polling_so.h"
#include "menu/level_manager.h"
#include "objects/bloques.h"
#include "objects/enemy.h"
#include "objects/globos.h"
#include "objects/tanque_explosivo.h"
#include "platform/rigidbody.h"
#include "platform/sprite.h"
#include "runner/match_sim.h"
#include "runner/sim_match_fixture.h"
#include "runner/sim_verbs.h"
#include "scenes/game_setup.h"
#include "scenes/match_scene.h"
#include "soak_checks.h"
#include "soak_run.h"

namespace {

ObjectPollingSO& So(MatchSim& sim) { return sim.Game().content->objectPollingSO; }

class SoakChecksTest : public MatchTest {
 protected:
  // Steps to `until` with the checks after each step; "" or the first
  // failure, with its clock.
  static std::string RunChecked(MatchSim& sim, SoakChecks& checks, double until) {
    while (sim.Clock() < until - 1e-4) {
      sim.Step();
      if (std::string why = checks.Check(); !why.empty()) return std::to_string(sim.Clock()) + " s: " + why;
    }
    return "";
  }
  std::unique_ptr<MatchSim> OpenWith(int level, const std::string& text, double seconds) {
    SimEventsResult events = ParseEvents(text, "events.txt");
    EXPECT_TRUE(events.ok()) << events.error;
    return events.ok() ? Open(level, events.events, seconds) : nullptr;
  }
  // Level `level` with the events of `text` to `seconds`, checked after
  // each step: "" or the first failure. The match stays in `checked`.
  std::string RunEventsChecked(int level, const std::string& text, double seconds) {
    checked = OpenWith(level, text, seconds);
    if (!checked) return "the match did not open";
    SoakChecks checks(*checked);
    return RunChecked(*checked, checks, seconds);
  }
  std::unique_ptr<MatchSim> checked;
};

TEST_F(SoakChecksTest, HoldOverTheKillScriptsOfEveryTestLevel) {
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    const std::string shots = std::string(TIRACHINAS_TEST_DATA_DIR) + "/match/shots/level_00" + std::to_string(level) +
                              ".txt";
    SimEventsResult events = ReadEventsFile(shots);
    ASSERT_TRUE(events.ok()) << events.error;
    // Level 3's script throws a spin, which a player of level 14 has.
    SoakProfile player{"level 14", level == 3, {}};
    player.record.nivel = 14;
    player.record.cantidadCartas[3] = 2;
    ASSERT_EQ(WriteProfile(player, folder.Data()), "");
    auto sim = Open(level, events.events, 20);
    ASSERT_TRUE(sim);
    SoakChecks checks(*sim);
    EXPECT_EQ(RunChecked(*sim, checks, 20), "");
    EXPECT_GT(sim->Ledger().Kills().size(), 0u);
  }
}

// Level 2's placement grows the block pool in the frame at 3.8 s, and the
// second next-level, after that frame, moves on to level 3, which needs
// fewer: the growth was level 2's.
TEST_F(SoakChecksTest, HoldWhenALevelIsLeftOnTheFrameThatPlacesIt) {
  EXPECT_EQ(RunEventsChecked(1, "3 next-level\n3.8 next-level\n", 8), "");
  EXPECT_EQ(So(*checked).listaBloques.size(), 18u);
}

// A pause from the first frame holds the start-up in game time: the
// background camera goes 2 s of play after it, not at 2 s of the clock.
TEST_F(SoakChecksTest, HoldWhenAPauseHoldsTheStartUp) {
  EXPECT_EQ(RunEventsChecked(1, "0.033334 press Pause\n8 press Resume\n", 14), "");
  EXPECT_EQ(SceneManager::ActiveScene().Find("BackgroundCam"), nullptr);
}

// An exit empties the pools while the menu comes in: the checks hold over
// the frames it takes, and the soak's match ends with the menu.
TEST_F(SoakChecksTest, HoldWhileAnExitLeavesForTheMenu) {
  EXPECT_EQ(RunEventsChecked(2, "4 press Pause\n4.5 press Exit\n", 8), "");
  EXPECT_NE(SceneManager::ActiveScene().Name(), kMatchSceneName);
}

// A next level given for the frame of a death that was not the last
// empties the enemies group after that frame: no win was due.
TEST_F(SoakChecksTest, HoldWhenALevelIsLeftOnTheFrameOfADeath) {
  auto sim = Open(1, {}, 8);
  ASSERT_TRUE(sim);
  SoakChecks checks(*sim);
  ASSERT_EQ(RunChecked(*sim, checks, 4), "");
  ASSERT_GT(GameManager::gameManager->enemigos->ChildCount(), 1u);
  sim->Game().content->objectPollingSO.listaEnemigos[0]->Enemigo();
  char line[64];
  std::snprintf(line, sizeof line, "%.6f next-level\n", sim->Clock() + 1.0 / 60);
  SimEventsResult next = ParseEvents(std::string(kSoakHeaderLines, '\n') + line, "events.txt");
  ASSERT_TRUE(next.ok()) << next.error;
  sim->Events().Add(next.events.front());
  EXPECT_EQ(RunChecked(*sim, checks, 6), "");
  EXPECT_EQ(LevelManager::nivel, 2);
  EXPECT_EQ(UIManager::uIManager->winRoutinesStarted, 0);
}

// What the random player asks before it taps: a control or a card it may
// give without stopping the run. The pause panel's dim covers the cards.
TEST_F(SoakChecksTest, TheTapsThePlayerChecksFollowWhatIsShown) {
  auto sim = OpenWith(1, "4 press Pause\n", 5);
  ASSERT_TRUE(sim);
  sim->RunUntil(3.5);
  EXPECT_EQ(PressWouldLand("Pause"), "");
  EXPECT_THAT(PressWouldLand("Resume"), ::testing::HasSubstr("is not shown"));
  EXPECT_THAT(PressWouldLand("Nothing"), ::testing::HasSubstr("no scene object is called"));
  EXPECT_EQ(PickWouldLand(0), "");
  EXPECT_EQ(PickWouldLand(3), "");
  sim->RunUntil(4.5);
  EXPECT_EQ(PressWouldLand("Resume"), "");
  EXPECT_THAT(PickWouldLand(0), ::testing::HasSubstr("the pause panel covers the cards"));
  EXPECT_THAT(PickWouldLand(3), ::testing::HasSubstr("the pause panel covers the cards"));
}

// A soak match's events, given as it went, run again from the runner's
// events file give the same match: the file a failure writes reproduces it.
TEST_F(SoakChecksTest, ASoakMatchReplaysFromItsEventsFile) {
  SoakMatch m = PlanMatch(7, 3, 3, 6);
  m.seconds = 40;
  const SoakResult played = PlaySoakMatch(m, folder.Content(), folder.Data(), std::numeric_limits<double>::infinity());
  ASSERT_EQ(played.error, "");
  EXPECT_EQ(played.failure, "");
  EXPECT_GT(played.events, 20);

  ASSERT_EQ(WriteProfile(m.profile, folder.Path("replay")), "");
  SimEventsResult events = ParseEvents(played.eventsText, "soak.txt");
  ASSERT_TRUE(events.ok()) << events.error;
  SoakResult again = ReplayWithChecks(m.level, events.events, "soak.txt", played.clock, folder.Content(),
                                      folder.Path("replay"));
  ASSERT_EQ(again.error, "");
  EXPECT_EQ(again.failure, "");
  EXPECT_EQ(again.frames, played.frames);
  EXPECT_EQ(again.dump, played.dump);
}

// A failure's events file, replayed by the report, fails the same way at
// the same clock: here an event that cannot run (a page change under the
// pause panel's dim), whose message names the events file.
TEST_F(SoakChecksTest, AFailureIsReproducedByTheFileItsReportWrites) {
  SoakMatch m = PlanMatch(7, 0, 3, 6);
  m.level = 1;
  m.profile = SoakProfile{"a new player", false, {}};
  ASSERT_EQ(WriteProfile(m.profile, folder.Path("match")), "");
  SoakResult failed;
  failed.eventsText = "4 press Pause\n4.5 pick 3\n";
  // The match's events stand on the lines they take below the header.
  SimEventsResult events = ParseEvents(std::string(kSoakHeaderLines, '\n') + failed.eventsText, "events.txt");
  ASSERT_TRUE(events.ok()) << events.error;
  const SoakResult run = ReplayWithChecks(1, events.events, "events.txt", 6, folder.Content(), folder.Path("match"));
  ASSERT_THAT(run.failure, ::testing::HasSubstr("events.txt:5: pick 3"));
  failed.failure = run.failure;
  failed.clock = run.clock;

  SoakOptions o;
  o.seed = 7;
  o.contentDir = folder.Content();
  o.outDir = folder.Path("out");
  EXPECT_TRUE(ReportFailure(o, m, failed));
  SimEventsResult written = ReadEventsFile(folder.Path("out") + "/events.txt");
  ASSERT_TRUE(written.ok()) << written.error;
  EXPECT_EQ(written.events.size(), 2u);
}

struct Fault {
  const char* name;
  // What the fault does to the match, between two steps.
  std::function<void(MatchSim&)> make;
  const char* caught;  // a part of the failure's message
};

void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

class SoakFaultTest : public SoakChecksTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(SoakFaultTest, IsCaughtOnTheStepItHappens) {
  const Fault& fault = GetParam();
  auto sim = Open(1);
  ASSERT_TRUE(sim);
  SoakChecks checks(*sim);
  ASSERT_EQ(RunChecked(*sim, checks, 4), "");
  fault.make(*sim);
  sim->Step();
  EXPECT_THAT(checks.Check(), ::testing::HasSubstr(fault.caught));
}

Enemy& FirstEnemy(MatchSim& sim) { return *sim.Game().content->objectPollingSO.listaEnemigos[0]; }

// Far beyond the bounds' outer side, where no trigger reaches.
Vec2 Beyond(MatchSim& sim) {
  const MatchScene::PlayArea area = MatchScene::PlayAreaOf(sim.Game());
  return {area.right + 100, 0};
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SoakFaultTest,
    ::testing::Values(
        Fault{"an object made during play", [](MatchSim&) { SceneManager::ActiveScene().CreateObject("Stray"); },
              "\"Stray\" was created during play"},
        Fault{"an object freed during play", [](MatchSim&) { Destroy(*SceneManager::ActiveScene().Find("Water")); },
              "objects were freed during play"},
        Fault{"a pool grown past the level",
              [](MatchSim& sim) {
                ObjectPollingSO& so = sim.Game().content->objectPollingSO;
                SceneObject& extra = so.prefaps[3].Get().Instantiate(so.posicionRespawn);
                extra.SetActive(false);
                so.listaGlobos.push_back(extra.GetComponent<Globos>());
              },
              "listaGlobos grew from 3 to 4 during play, but level 1 needs 3"},
        Fault{"a living enemy out of the group",
              [](MatchSim& sim) { FirstEnemy(sim).Object().SetParent(nullptr, true); },
              "enemy 0 is out of the enemies group, active and not dead"},
        Fault{"an inactive enemy in the group", [](MatchSim& sim) { FirstEnemy(sim).Object().SetActive(false); },
              "enemy 0 is an inactive child of the enemies group"},
        Fault{"a dead enemy in the group", [](MatchSim& sim) { FirstEnemy(sim).spriteRendererOjos->SetEnabled(false); },
              "enemy 0 is in the enemies group but not alive"},
        Fault{"a block in the enemies group",
              [](MatchSim& sim) {
                So(sim).listaBloques[0]->Object().SetParent(GameManager::gameManager->enemigos, true);
              },
              "which is no pooled enemy"},
        Fault{"points without a loss", [](MatchSim&) { GameManager::gameManager->score += 100; },
              "the score 100 is higher than the points of what was destroyed"},
        Fault{"a death that scores too little",
              [](MatchSim& sim) {
                FirstEnemy(sim).Enemigo();
                GameManager::gameManager->score -= 1;
              },
              "the score 25999 is lower than the points of what was destroyed since it was last reset, 26000"},
        Fault{"experience without a loss", [](MatchSim&) { UIManager::uIManager->expTemporal += 5; },
              "the attempt's experience 5 is not what its deaths and breaks give, 0"},
        Fault{"a win before the last death", [](MatchSim&) { ++UIManager::uIManager->winRoutinesStarted; },
              "the win routine started 1 times in a frame where no death emptied the enemies group"},
        Fault{"a win missed at the last death",
              [](MatchSim& sim) {
                for (Enemy* e : So(sim).listaEnemigos) e->Enemigo();
                --UIManager::uIManager->winRoutinesStarted;
              },
              "the win routine started 0 times in a frame where the last enemy died"},
        Fault{"an awake body beyond the bounds",
              [](MatchSim& sim) {
                TanqueExplosivo& tank = *So(sim).listaTanques[0];
                tank.rb->SetPosition(Beyond(sim));
                tank.rb->WakeUp();
              },
              "is outside the level bounds at ("},
        Fault{"a moving kinematic body beyond the bounds",
              [](MatchSim& sim) {
                Globos& balloon = *So(sim).listaGlobos[0];
                balloon.Object().GetComponent<Rigidbody>()->SetPosition(Beyond(sim));
                balloon.Object().GetComponent<Rigidbody>()->SetVelocity({1, 0});
              },
              "and still awake (kinematic, moving)"}),
    PrintedName());

}  // namespace
