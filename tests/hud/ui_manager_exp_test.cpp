// The experience of an attempt, banked when the win screen opens, and the
// bar that counts up the levels gained.
#include "ui_manager_fixture.h"

namespace {

// The live record as a player at `nivel` with `expActual` of `siguiente`,
// shown as the first frame shows it.
void SetPlayer(UIManager& ui, DatosManager& d, int nivel, float expActual, float siguiente) {
  d.nivel = nivel;
  d.expActual = expActual;
  d.expSiguienteNivel = siguiente;
  ui.ActualizarDatosExp();
}

TEST_F(HudTest, TwoLevelsGainedAtOnceCountUpTwiceInFifthsOfTwoSeconds) {
  Start();
  SetPlayer(*ui, Progress(), 1, 0, 200);
  ui->SumarExp(550);  // 200 for level 2, 300 for level 3, 50 toward level 4 (400)
  const double press = OpenWinScreen(1000);

  // Stored at once, before the bar shows it.
  EXPECT_EQ(Progress().nivel, 3);
  EXPECT_FLOAT_EQ(Progress().expActual, 50);
  EXPECT_FLOAT_EQ(Progress().expSiguienteNivel, 400);
  EXPECT_EQ(StoredProgress().nivel, 3);
  EXPECT_EQ(ui->expTemporal, 0);
  EXPECT_EQ(ui->textoNivel->String(), "1");

  auto levelShown = [&](const char* text) { return [this, text] { return ui->textoNivel->String() == text; }; };
  EXPECT_TRUE(AtFrameAfter(TimeUntil(*sim, press, levelShown("2")), 0.4));
  EXPECT_EQ(UISounds(7), 1);
  EXPECT_TRUE(AtFrameAfter(TimeUntil(*sim, press, levelShown("3")), 0.8));
  EXPECT_EQ(UISounds(7), 2);
  sim->RunUntil(press + 1.25);
  EXPECT_NEAR(ui->fillNivel->FillAmount(), 50.f / 400.f, 1e-5);
  RunFor(1);
  EXPECT_EQ(UISounds(7), 2);
  EXPECT_EQ(ui->shownLevel, 3);
}

TEST_F(HudTest, OneLevelFillsUpThenFromEmptyToTheRest) {
  Start();
  SetPlayer(*ui, Progress(), 4, 100, 500);
  ui->SumarExp(450);  // 550 of 500: level 5, 50 of 600
  const double press = OpenWinScreen(1000);
  sim->RunUntil(press + 0.5);
  EXPECT_GT(ui->fillNivel->FillAmount(), 0.2f);
  EXPECT_EQ(ui->textoNivel->String(), "4");
  sim->RunUntil(press + 1.05);
  EXPECT_EQ(ui->textoNivel->String(), "5");
  EXPECT_LT(ui->fillNivel->FillAmount(), 0.05f);
  sim->RunUntil(press + 2.05);
  EXPECT_NEAR(ui->fillNivel->FillAmount(), 50.f / 600.f, 1e-5);
}

// Level 15 is the last: the extra experience stays in expActual and the bar
// ends full; from then on nothing is gathered and nothing banked.
TEST_F(HudTest, PlayerAtFourteenStopsAtFifteenWithTheBarFull) {
  Start();
  SetPlayer(*ui, Progress(), 14, 0, 1500);
  ui->SumarExp(5000);
  const double press = OpenWinScreen(1000);
  EXPECT_EQ(Progress().nivel, 15);
  EXPECT_FLOAT_EQ(Progress().expActual, 3500);
  EXPECT_FLOAT_EQ(Progress().expSiguienteNivel, 1600);
  sim->RunUntil(press + 2.2);
  EXPECT_EQ(ui->textoNivel->String(), "15");
  EXPECT_EQ(UISounds(7), 1);
  EXPECT_FLOAT_EQ(ui->fillNivel->FillAmount(), 1);

  RunFor(1);
  ui->botonActivables[3]->Click();
  RunFor(3);
  ui->SumarExp(20);
  EXPECT_EQ(ui->expTemporal, 0) << "nothing gathered at 15";
  ui->expTemporal = 40;  // as if it had been
  const DatosManager before = StoredProgress();
  OpenWinScreen(1000);
  EXPECT_EQ(ui->expTemporal, 40) << "nothing banked at 15";
  EXPECT_FLOAT_EQ(StoredProgress().expActual, before.expActual);
  RunFor(2);
  EXPECT_FLOAT_EQ(ui->fillNivel->FillAmount(), 1);
  EXPECT_EQ(UISounds(7), 1);
}

TEST_F(HudTest, FirstFrameShowsTheStoredLevelAndBar) {
  Start();
  SetPlayer(*ui, Progress(), 6, 175, 700);
  EXPECT_EQ(ui->textoNivel->String(), "6");
  EXPECT_FLOAT_EQ(ui->fillNivel->FillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(ui->expSiguienteNivel, 700);
  SetPlayer(*ui, Progress(), 15, 175, 700);
  EXPECT_FLOAT_EQ(ui->fillNivel->FillAmount(), 1);
}

}  // namespace
