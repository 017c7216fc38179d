// The match interface's timelines: the loss check after the last launch,
// the win after the last death, and what restart and pause do to them.
#include "ui_manager_fixture.h"

#include <ostream>

#include "case_name.h"

#include "platform/time.h"

namespace {

struct LastDeath {
  const char* name;
  double after;  // seconds after the last launch
  bool wins;
};

void PrintTo(const LastDeath& c, std::ostream* os) { *os << c.name; }

class LastDeathTest : public HudTest, public ::testing::WithParamInterface<LastDeath> {};

// The check comes 12 s after the last launch: an enemy left then is a loss,
// and a death after it changes nothing, as the win step finds the game
// stopped.
TEST_P(LastDeathTest, DecidesWinOrLossAgainstTheCheckAtTwelveSeconds) {
  Start();
  LastLaunch();
  const double t0 = Clock();
  RunFor(GetParam().after);
  KillEnemies();
  RunFor(16 - GetParam().after);
  ASSERT_GT(Clock() - t0, 15.9);

  EXPECT_EQ(Shown(*ui->botonActivables[2]), GetParam().wins);
  EXPECT_EQ(ui->perdiste->Object().ActiveSelf(), !GetParam().wins);
  EXPECT_EQ(GameManager::juegoEstado, GetParam().wins);
  EXPECT_EQ(UISounds(4), GetParam().wins ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Deaths, LastDeathTest,
                         ::testing::Values(LastDeath{"At11s", 11, true}, LastDeath{"At12s1", 12.1, false}),
                         PrintedName());

TEST_F(HudTest, LossComesOnItsTimelineFromTheLastLaunch) {
  Start();
  LastLaunch();
  const double t0 = Clock();
  const float hudShown = ui->hud->AnchoredPosition().x;
  RunFor(11.95);
  EXPECT_EQ(ui->hud->AnchoredPosition().x, hudShown) << "nothing before the check";
  RunFor(0.1);
  EXPECT_LT(ui->hud->AnchoredPosition().x, hudShown) << "the HUD leaves from 12 s";
  EXPECT_TRUE(GameManager::juegoEstado);

  const double stopped = TimeUntil(
      *sim, t0, [] { return !GameManager::juegoEstado; }, 20);
  EXPECT_TRUE(AtFrameAfter(stopped, 12.5, 2));
  EXPECT_TRUE(ui->perdiste->Object().ActiveSelf());
  EXPECT_FALSE(ui->botonActivables[3]->Interactable());
  const double usable = TimeUntil(
      *sim, t0, [&] { return ui->botonActivables[3]->Interactable(); }, 20);
  EXPECT_TRUE(AtFrameAfter(usable, 12.8));
  EXPECT_TRUE(ui->botonActivables[1]->Interactable());
  const double sound = TimeUntil(
      *sim, t0, [&] { return UISounds(4) == 1; }, 20);
  EXPECT_TRUE(AtFrameAfter(sound, 13.25, 2));
  EXPECT_FLOAT_EQ(ui->perdiste->AnchoredPosition().y, UIManager::kPerdisteShownY);
  EXPECT_FLOAT_EQ(ui->Control(3).AnchoredPosition().x, 130);
  EXPECT_FLOAT_EQ(ui->Control(1).AnchoredPosition().y, 100);
}

TEST_F(HudTest, RestartDuringTheTwelveSecondWaitEndsTheLossCheck) {
  Start();
  LastLaunch();
  RunFor(6);
  ui->Reiniciar();
  RunFor(10);
  EXPECT_FALSE(ui->perdiste->Object().ActiveSelf());
  EXPECT_TRUE(GameManager::juegoEstado);
  EXPECT_EQ(UISounds(4), 0);
}

// The reset resumes first, so UI sound 1 plays for the restart and for the
// resume, and control 2, which resuming made active, is hidden and parked.
TEST_F(HudTest, RestartFromThePausePanelResumesAndParksTheContinueControl) {
  Start();
  ui->botonActivables[1]->Click();
  ASSERT_TRUE(ui->pause->ActiveSelf());
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_FALSE(GameManager::juegoEstado);
  const int before = UISounds(1);
  Button* restart = ui->pause->Find("PauseRestart")->GetComponent<Button>();
  ASSERT_TRUE(restart && restart->IsUsable());
  restart->Click();

  EXPECT_EQ(UISounds(1), before + 2);
  EXPECT_FALSE(ui->pause->ActiveSelf());
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_TRUE(GameManager::juegoEstado);
  for (const Component* c :
       {static_cast<const Component*>(ui->hud), static_cast<const Component*>(ui->hudScore),
        static_cast<const Component*>(ui->botonActivables[1]), static_cast<const Component*>(ui->botonActivables[3])})
    EXPECT_TRUE(Shown(*c)) << c->Object().Name();
  EXPECT_FALSE(ui->botonActivables[2]->Object().ActiveSelf());
  EXPECT_EQ(ui->Control(2).AnchoredPosition(), (Vec2{180, 125}));
}

TEST_F(HudTest, ResumingShowsTheHudAgainAndContinueStaysOutOfSight) {
  Start();
  ui->PauseEntrar();
  for (const Component* c : {static_cast<const Component*>(ui->hud), static_cast<const Component*>(ui->hudScore),
                             static_cast<const Component*>(ui->botonActivables[1])})
    EXPECT_FALSE(Shown(*c)) << c->Object().Name();
  // Time stands still: the slides and waits do not move.
  const float x = ui->Control(2).AnchoredPosition().x;
  RunFor(2);
  ui->botonReanudar->Click();
  EXPECT_TRUE(Shown(*ui->hud));
  EXPECT_TRUE(Shown(*ui->botonActivables[2])) << "made active even in play";
  EXPECT_EQ(ui->Control(2).AnchoredPosition().x, x);
  EXPECT_EQ(Time::TimeScale(), 1);
}

// The sweep completes the slide, whose end plays the loss sound; the reset
// then slides the panel out and hides it.
TEST_F(HudTest, RestartWhileTheLossPanelSlidesIn) {
  Start();
  LastLaunch();
  RunFor(12.7);
  ASSERT_TRUE(ui->perdiste->Object().ActiveSelf());
  ASSERT_EQ(UISounds(4), 0);
  ui->Reiniciar();
  EXPECT_EQ(UISounds(4), 1);
  EXPECT_TRUE(ui->perdiste->Object().ActiveSelf());
  RunFor(0.45);
  EXPECT_TRUE(ui->perdiste->Object().ActiveSelf());
  RunFor(0.1);
  EXPECT_FALSE(ui->perdiste->Object().ActiveSelf());
  EXPECT_FLOAT_EQ(ui->perdiste->AnchoredPosition().y, UIManager::kPerdisteGoneY);
}

TEST_F(HudTest, ContinueSlidesInOneSecondAfterTheLastDeathWhileCardsRemain) {
  Start();
  gm->cantidadRestantePersonajes = 3;
  const double t0 = Clock();
  KillEnemies();
  Button& continuar = *ui->botonActivables[2];
  const double in = TimeUntil(*sim, t0, [&] { return continuar.Object().ActiveSelf(); });
  EXPECT_TRUE(AtFrameAfter(in, 1));
  EXPECT_FALSE(continuar.Interactable());
  EXPECT_FALSE(ui->botonActivables[1]->Interactable());
  const double usable = TimeUntil(*sim, t0, [&] { return continuar.IsUsable(); });
  EXPECT_TRUE(AtFrameAfter(usable, 1.5));
  EXPECT_FLOAT_EQ(ui->Control(2).AnchoredPosition().x, -170);
  EXPECT_FLOAT_EQ(ui->Control(1).AnchoredPosition().y, 100);
  EXPECT_TRUE(ui->botonActivables[1]->Interactable());
  EXPECT_TRUE(GameManager::juegoEstado) << "the player may still launch";
}

// The loss check, run out after a win screen opened before its end, must
// not hand back the leaving controls before the reward is written.
TEST_F(HudTest, LossCheckAfterAWinLeavesTheWinScreensControlsToTheStarRoutine) {
  Start();
  LastLaunch();
  const double launch = Clock();
  RunFor(10);
  const double press = OpenWinScreen(55000);  // three stars
  ASSERT_LT(press - launch, 12);
  sim->RunUntil(launch + 12.9);
  ASSERT_LT(Clock() - press, 1.85);
  EXPECT_FALSE(ui->botonActivables[3]->Interactable());
  EXPECT_FALSE(ui->botonActivables[1]->Interactable());
  const double usable = TimeUntil(*sim, press, [&] { return ui->botonActivables[3]->Interactable(); });
  EXPECT_TRUE(AtFrameAfter(usable, 1.9));
}

}  // namespace
