// The win screen: the reward by score, the coins counted one by one, what is
// written when, the best score kept, the last level, the next level.
#include "ui_manager_fixture.h"

#include <ostream>

#include "case_name.h"

#include "hud/game_manager_cartas.h"
#include "menu/level_manager.h"

namespace {

struct RewardCase {
  const char* name;
  int score;
  int stars;
  int coins;
};

void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class RewardTest : public HudTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTest, ScoreGivesStarsAndCoinsPaidOneByOne) {
  const RewardCase& c = GetParam();
  Start();
  const int coinsBefore = Progress().coins;
  OpenWinScreen(c.score);
  RunFor(2.5);
  EXPECT_EQ(ui->awardedStars, c.stars);
  EXPECT_EQ(ui->awardedCoins, c.coins);
  for (int i = 0; i < 3; ++i) {
    const SceneObject& star = ui->start[static_cast<std::size_t>(i)]->Object();
    EXPECT_EQ(star.ActiveSelf(), i < c.stars) << "star " << i;
    EXPECT_FLOAT_EQ(star.LocalScale().x, i < c.stars ? 1.f : 0.f) << "star " << i;
    EXPECT_EQ(ui->particulasEstrellasUI[static_cast<std::size_t>(i)]->ActiveSelf(), i < c.stars);
  }
  EXPECT_EQ(Progress().coins, coinsBefore + c.coins);
  EXPECT_EQ(ui->coinsText->String(), std::to_string(coinsBefore + c.coins));
  EXPECT_EQ(UISounds(5), c.coins) << "one sound a coin";
  EXPECT_EQ(UISounds(3), 1);
  EXPECT_EQ(StoredProgress().coins, coinsBefore + c.coins);
  EXPECT_EQ(ui->textoScoreMenuGanaste->String(), std::to_string(c.score));
}

INSTANTIATE_TEST_SUITE_P(Scores, RewardTest,
                         ::testing::Values(RewardCase{"S50000", 50000, 3, 6}, RewardCase{"S49999", 49999, 2, 3},
                                           RewardCase{"S40000", 40000, 2, 3}, RewardCase{"S39999", 39999, 1, 1},
                                           RewardCase{"S0", 0, 1, 1}),
                         PrintedName());

// The controls that leave the win screen are usable only once the cards and
// coins are written: 1.2 s after the reward step for one star (1.4 s after
// the press), 1.9 s for three.
TEST_F(HudTest, LeavingControlsWaitForTheStarRoutineToWriteTheReward) {
  Start();
  const int coinsBefore = Progress().coins;
  // Two cards of type 1 left in this attempt, none stored.
  GameManagerCartas::gameManagerCartas->cantidadCartasPersonajes[1] = 2;
  const double press = OpenWinScreen(60000);
  EXPECT_FALSE(GameManager::juegoEstado);
  EXPECT_FALSE(gm->activadorBloquesPuntos);
  std::vector<Button*> leaving = {ui->botonActivables[0], ui->botonActivables[1], ui->botonActivables[3], ui->winExit};
  auto anyUsable = [&] {
    for (Button* b : leaving)
      if (b->Interactable()) return true;
    return false;
  };
  EXPECT_FALSE(anyUsable());
  // The coins are all counted by 1.3 s, but written only with the cards.
  sim->RunUntil(press + 1.85);
  EXPECT_EQ(Progress().coins, coinsBefore + 6);
  EXPECT_EQ(StoredProgress().coins, coinsBefore) << "not yet written";
  EXPECT_EQ(StoredProgress().cantidadCartas[1], 0);
  EXPECT_FALSE(anyUsable());
  const double usable = TimeUntil(*sim, press, anyUsable);
  EXPECT_TRUE(AtFrameAfter(usable, 1.9));
  for (Button* b : leaving) EXPECT_TRUE(b->Interactable()) << b->Object().Name();
  EXPECT_EQ(StoredProgress().coins, coinsBefore + 6);
  EXPECT_EQ(StoredProgress().cantidadCartas[1], 2);
  EXPECT_FALSE(Shown(*ui->botonActivables[2])) << "continue has left";
}

TEST_F(HudTest, LevelFileKeepsTheBestScoreAndOpensTheNextLevel) {
  Start();
  OpenWinScreen(42000);
  RunFor(0.3);
  NivelesCargados stored = StoredLevels();
  EXPECT_EQ(stored.score[0], 42000);
  EXPECT_TRUE(stored.nivelesDesbloqueado[1]);

  RunFor(2);
  ui->botonActivables[3]->Click();  // restart from the win screen
  RunFor(3);
  OpenWinScreen(30000);
  RunFor(0.3);
  stored = StoredLevels();
  EXPECT_EQ(stored.score[0], 42000);
  EXPECT_EQ(Datos::datos->datosSO->nivelesCargados.score[0], 42000);
  EXPECT_EQ(ui->textoScoreMenuGanaste->String(), "30000");
}

TEST_F(HudTest, LastLevelsWinScreenHasNoNextLevelControl) {
  Start(3);
  ASSERT_TRUE(sim->Game().content->contenedorDatos.niveles[2].ultimoNivel);
  OpenWinScreen(10000);
  RunFor(2.5);
  EXPECT_FALSE(ui->botonActivables[0]->Object().ActiveSelf());
  EXPECT_TRUE(ui->botonActivables[3]->IsUsable());
}

TEST_F(HudTest, NextLevelResetsScoreHudAndNamesTheNewLevel) {
  Start();
  ASSERT_EQ(ui->textoMapaNivel->String(), "T-1");
  ui->SumarExp(20);
  OpenWinScreen(45000);
  RunFor(2.5);
  ASSERT_TRUE(ui->botonActivables[0]->IsUsable());
  const int clicks = UISounds(1);
  ui->botonActivables[0]->Click();

  EXPECT_EQ(LevelManager::nivel, 2);
  EXPECT_TRUE(GameManager::juegoEstado);
  EXPECT_EQ(gm->score, 0);
  EXPECT_EQ(ui->textoScore->String(), "0");
  EXPECT_EQ(ui->textoMapaNivel->String(), "T-2");
  EXPECT_EQ(ui->expTemporal, 0);
  EXPECT_EQ(UISounds(1), clicks + 1);
  EXPECT_FALSE(ui->estrellas->ActiveSelf());
  EXPECT_FALSE(ui->hudScoreMenuGanaste->Object().ActiveSelf());
  EXPECT_FALSE(ui->canvasParticulasUI->ActiveSelf());
  EXPECT_EQ(ui->awardedStars, 0);
  RunFor(2.1);
  EXPECT_FLOAT_EQ(ui->Control(0).AnchoredPosition().x, 180);
  EXPECT_FLOAT_EQ(ui->Control(3).AnchoredPosition().x, -150);
  EXPECT_FLOAT_EQ(ui->Control(1).AnchoredPosition().y, -110);
  EXPECT_FLOAT_EQ(ui->hud->AnchoredPosition().x, ui->hudVector.x);
  EXPECT_FLOAT_EQ(ui->hudScore->AnchoredPosition().x, UIManager::kHudScoreShownX);
  EXPECT_FALSE(ui->coinsRectCoins->Object().ActiveSelf());
  for (const RectTransform* star : ui->start) EXPECT_FALSE(star->Object().ActiveSelf());
  EXPECT_EQ(gm->enemigos->ChildCount(), 3) << "level 2's enemies";
}

}  // namespace
