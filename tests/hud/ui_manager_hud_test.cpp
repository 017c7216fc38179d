// The HUD's slides, leaving the match, and the pause's desktop habits.
#include "ui_manager_fixture.h"

#include <ostream>

#include "case_name.h"

#include "engine/input/input_system.h"
#include "flight/camara.h"
#include "level/object_polling_so.h"
#include "menu/level_manager.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "scenes/game_setup.h"

namespace {

// The slides ease by the catalogue's curve, which overshoots before it
// settles, so a panel passes its place and comes back to it.
TEST_F(HudTest, HudPanelsSlideInAfterOneAndAHalfSecondsEasedByTheCurve) {
  Start(1, 0.02);
  const float hudParked = ui->hud->AnchoredPosition().x;
  EXPECT_FLOAT_EQ(hudParked, -ui->hudVector.x);
  EXPECT_FLOAT_EQ(ui->hudScore->AnchoredPosition().x, UIManager::kHudScoreParkedX);
  float hudMost = hudParked, scoreLeast = ui->hudScore->AnchoredPosition().x;
  while (Clock() < 2.2) {
    sim->Step();
    if (Clock() < 1.5) {
      ASSERT_FLOAT_EQ(ui->hud->AnchoredPosition().x, hudParked) << "at " << Clock();
    }
    hudMost = std::max(hudMost, ui->hud->AnchoredPosition().x);
    scoreLeast = std::min(scoreLeast, ui->hudScore->AnchoredPosition().x);
  }
  EXPECT_GT(hudMost, ui->hudVector.x + 5);
  EXPECT_LT(scoreLeast, UIManager::kHudScoreShownX - 5);
  EXPECT_FLOAT_EQ(ui->hud->AnchoredPosition().x, ui->hudVector.x);
  EXPECT_FLOAT_EQ(ui->hud->AnchoredPosition().y, ui->hudVector.y);
  EXPECT_FLOAT_EQ(ui->hudScore->AnchoredPosition().x, UIManager::kHudScoreShownX);

  // A reset parks both panels and slides them in again 1.5 s later.
  ui->Reiniciar();
  EXPECT_FLOAT_EQ(ui->hud->AnchoredPosition().x, -ui->hudVector.x);
  EXPECT_FLOAT_EQ(ui->hudScore->AnchoredPosition().x, UIManager::kHudScoreParkedX);
  RunFor(1.45);
  EXPECT_FLOAT_EQ(ui->hud->AnchoredPosition().x, -ui->hudVector.x);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(ui->hud->AnchoredPosition().x, ui->hudVector.x);
}

TEST_F(HudTest, ScoreResetMidPulse) {
  Start();
  gm->score = 900;
  ui->ActualizarTextoScore();
  RunFor(0.05);
  ASSERT_GT(ui->textoScore->Object().LocalScale().x, 1.01f);
  ui->textoScoreMenuGanaste->SetText("900");
  ui->ResetearScore();
  EXPECT_EQ(gm->score, 0);
  EXPECT_EQ(ui->textoScore->String(), "0");
  EXPECT_EQ(ui->textoScoreMenuGanaste->String(), "0");
  EXPECT_TRUE(ui->activadorScore);
}

// Leaving forgets the pools before the sweep; the sweep then completes the
// rebuild's dissolve, whose end must not switch the physics back on.
struct ExitMoment {
  const char* name;
  double at;           // seconds into the match
  bool restartBefore;  // a rebuild under way (0.3 s into it)
};

void PrintTo(const ExitMoment& c, std::ostream* os) { *os << c.name; }

class ExitTest : public HudTest, public ::testing::WithParamInterface<ExitMoment> {};

TEST_P(ExitTest, LeavingHoldsThePhysicsUntilTheMenuIsShown) {
  const ExitMoment& m = GetParam();
  Start(1, m.at);
  if (m.restartBefore) {
    ui->Reiniciar();
    RunFor(0.3);
  }
  const int reclaimed = Application::ReclaimMemoryCount();
  ui->Salir();
  EXPECT_EQ(Physics::GetSimulationMode(), SimulationMode::Script);
  EXPECT_EQ(LevelManager::nivel, 0);
  EXPECT_FALSE(GameManager::juegoEstado);
  EXPECT_FALSE(ui->canvasGroup->Interactable());
  // (During the camera's glide the sweep completes it, and its end turns
  // the camera on again; the scene goes a frame later.)
  if (m.at > 1.5 && !m.restartBefore) {
    EXPECT_FALSE(Camara::camara->activador || Camara::camara->activador2);
  }
  EXPECT_TRUE(sim->Game().content->objectPollingSO.listaBloques.empty());
  EXPECT_EQ(Application::ReclaimMemoryCount(), reclaimed + 1);
  // The scene goes at the end of a later frame: the world stays held until
  // the menu is shown, and the menu chooses no level.
  const double left = Clock();
  while (SceneManager::ActiveScene().Name() != kMenuSceneName) {
    sim->Step();
    ASSERT_EQ(Physics::GetSimulationMode(), SimulationMode::Script) << Clock() - left << " s after leaving";
    ASSERT_LT(Clock() - left, 1) << "the menu did not come";
  }
  EXPECT_EQ(LevelManager::nivel, 0);
  EXPECT_EQ(Physics::GetSimulationMode(), SimulationMode::Script);
}

INSTANTIATE_TEST_SUITE_P(Moments, ExitTest,
                         ::testing::Values(ExitMoment{"DuringARebuild", 4, true},
                                           ExitMoment{"DuringTheFirstBuild", 1, false}, ExitMoment{"InPlay", 4, false}),
                         PrintedName());

TEST_F(HudTest, LeavingWhilePausedRestoresTheTimeScaleAndPlaysItsSound) {
  Start();
  ui->PauseEntrar();
  const int clicks = UISounds(1);
  Button* exit = ui->pause->Find("Exit")->GetComponent<Button>();
  exit->Click();
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_EQ(UISounds(1), clicks + 1);
  // No control answers any more while the scene goes.
  EXPECT_FALSE(ui->botonReanudar->IsUsable());
  EXPECT_FALSE(exit->IsUsable());
}

class DesktopPauseTest : public HudTest {
 protected:
  void Frame(const std::vector<engine::InputEvent>& events) {
    for (const auto& e : events) sim->Headless().input->Queue(e);
    sim->Step();
  }
  void TapEscape() { Frame({engine::InputEvent::KeyDown(Key::kEscape), engine::InputEvent::KeyUp(Key::kEscape)}); }
};

TEST_F(DesktopPauseTest, EscapeOpensAndClosesThePausePanel) {
  Start();
  TapEscape();
  EXPECT_TRUE(ui->pause->ActiveSelf());
  EXPECT_EQ(Time::TimeScale(), 0);
  sim->Step();
  sim->Step();
  EXPECT_TRUE(ui->pause->ActiveSelf()) << "one press, one toggle";
  TapEscape();
  EXPECT_FALSE(ui->pause->ActiveSelf());
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_TRUE(GameManager::juegoEstado);
}

TEST_F(DesktopPauseTest, LosingTheFocusPausesUntilThePlayerResumes) {
  Start();
  Frame({engine::InputEvent::FocusLost()});
  EXPECT_TRUE(ui->pause->ActiveSelf());
  RunFor(2);
  EXPECT_TRUE(ui->pause->ActiveSelf());
  // A second loss while paused changes nothing.
  Frame({engine::InputEvent::FocusLost()});
  EXPECT_TRUE(ui->pause->ActiveSelf());
  ui->botonReanudar->Click();
  EXPECT_FALSE(ui->pause->ActiveSelf());
}

// Where the pause control cannot be pressed the focus does nothing: on the
// loss screen and on the win screen the game stands stopped. Escape there
// leaves by the screen's exit, once it answers: the win screen's only after
// its reward is written.
TEST_F(DesktopPauseTest, OnTheOutcomeScreensTheFocusDoesNothingAndEscapeLeavesByTheExit) {
  for (bool win : {false, true}) {
    SCOPED_TRACE(win ? "win" : "loss");
    sim.reset();  // one runtime at a time
    Start();
    if (win) {
      RunFor(3);
      OpenWinScreen(20000);
    } else {
      LastLaunch();
      RunFor(14);
      ASSERT_TRUE(ui->perdiste->Object().ActiveSelf());
    }
    Frame({engine::InputEvent::FocusLost()});
    EXPECT_FALSE(ui->pause->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 1);
    if (win) {
      TapEscape();
      EXPECT_EQ(SceneManager::ActiveScene().Name(), kMatchSceneName) << "the reward is not written yet";
      RunFor(2);
      EXPECT_EQ(ui->awardedStars, 1);
    }
    const int clicks = UISounds(1);
    TapEscape();
    EXPECT_EQ(UISounds(1), clicks + 1) << "the exit's own sound";
    const double left = Clock();
    while (SceneManager::ActiveScene().Name() != kMenuSceneName) {
      sim->Step();
      ASSERT_LT(Clock() - left, 1) << "the menu did not come";
    }
  }
}

}  // namespace
