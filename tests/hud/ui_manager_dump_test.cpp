// The runner's dump of the match interface and of the player's files, with
// the controls pressed by name through the pointer input.
#include "ui_manager_fixture.h"

#include "platform/time.h"

namespace {

std::vector<SimEvent> Events(const std::string& text) {
  SimEventsResult r = ParseEvents(text, "ev");
  EXPECT_TRUE(r.ok()) << r.error;
  return r.events;
}

TEST_F(HudTest, PressedPauseShowsInTheDumpAndResumeRunsTheClockOn) {
  sim = Open(1, Events("2.5 press Pause\n3 press Resume\n3.5 press Pause\n"), 6);
  ASSERT_TRUE(sim);
  sim->RunUntil(2.8);
  nlohmann::ordered_json d = sim->Dump()["outcome"];
  EXPECT_FALSE(d["juegoEstado"].get<bool>());
  EXPECT_EQ(d["timeScale"], 0.0);
  EXPECT_TRUE(d["panels"]["Pause"]["shown"].get<bool>());
  EXPECT_FALSE(d["panels"]["Hud"]["shown"].get<bool>());
  EXPECT_FALSE(d["controls"]["Pause"]["shown"].get<bool>());
  for (const char* c : {"Resume", "PauseRestart", "Exit"}) {
    EXPECT_TRUE(d["controls"][c]["pressable"].get<bool>()) << c;
    EXPECT_TRUE(d["controls"][c]["onScreen"].get<bool>()) << c;
  }

  // Resume at 3 s is pressed though game time stands still; the pause
  // comes again at 3.5 s.
  sim->RunUntil(3.4);
  d = sim->Dump()["outcome"];
  EXPECT_TRUE(d["juegoEstado"].get<bool>());
  EXPECT_EQ(d["timeScale"], 1.0);
  EXPECT_FALSE(d["panels"]["Pause"]["shown"].get<bool>());
  EXPECT_TRUE(d["controls"]["Pause"]["pressable"].get<bool>());
  EXPECT_FALSE(d["controls"]["Restart"]["onScreen"].get<bool>()) << "parked off screen";
  sim->Run();
  EXPECT_TRUE(sim->Dump()["outcome"]["panels"]["Pause"]["shown"].get<bool>());
  EXPECT_EQ(sim->Dump()["time"], 6.0);
}

TEST_F(HudTest, DumpHoldsTheRewardAndBothFilesAfterAWin) {
  Start();
  EXPECT_TRUE(sim->Dump()["files"]["progress"].is_null()) << "a new player has no file yet";
  EXPECT_TRUE(sim->Dump()["files"]["levels"].is_null());
  ui->SumarExp(60);
  OpenWinScreen(41000);
  RunFor(2);
  const nlohmann::ordered_json d = sim->Dump();
  const auto& o = d["outcome"];
  EXPECT_EQ(o["stars"], 2);
  EXPECT_EQ(o["coins"], 3);
  EXPECT_EQ(o["starsShown"], 2);
  EXPECT_EQ(o["texts"]["winScore"], "41000");
  EXPECT_EQ(o["texts"]["coins"], "3");
  EXPECT_EQ(o["experience"]["levelShown"], "1");
  EXPECT_NEAR(o["experience"]["fill"].get<double>(), 60.0 / 200.0, 1e-6);
  EXPECT_TRUE(o["controls"]["NextLevel"]["pressable"].get<bool>());
  EXPECT_TRUE(o["controls"]["WinExit"]["pressable"].get<bool>());
  EXPECT_FALSE(o["controls"]["Continue"]["shown"].get<bool>());
  EXPECT_TRUE(o["panels"]["Estrellas"]["shown"].get<bool>());

  const auto& progress = d["files"]["progress"];
  EXPECT_EQ(progress["coins"], 3);
  EXPECT_EQ(progress["nivel"], 1);
  EXPECT_EQ(progress["expActual"], 60.0);
  EXPECT_EQ(progress["expSiguienteNivel"], 200.0);
  const auto& levels = d["files"]["levels"];
  EXPECT_EQ(levels["score"][0], 41000);
  EXPECT_EQ(levels["nivelesDesbloqueado"][1], true);
}

}  // namespace
