// Once the last enemy's death has started the win routine, the deck is
// closed: no card can be picked and nothing thrown, so the cards bought and
// not used stay the player's when the win screen writes them back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "deck_fixture.h"
#include "flight/honda.h"
#include "hud/ui_manager.h"
#include "platform/camera.h"
#include "runner/pointer_script.h"

namespace {

// The stored solution of level 1: one throw of type 0 kills its enemy at
// 5.32 s.
std::string LevelOneSolution() {
  std::ifstream in(std::string(TIRACHINAS_CONTENT_DIR) + "/solutions/level_001.events");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Vec2 ScreenCentre(const RectTransform& rect) {
  const auto c = rect.ScreenCorners();
  return (c[0] + c[2]) * 0.5f;
}

TEST_F(DeckTest, AfterTheLastDeathNoCardIsPickedOrThrownAndTheCardsLeftAreKept) {
  // A player of level 3 with five cards of type 1, bought with coins.
  Open({0, 5}, 3, LevelOneSolution(), 30);
  GameManager& gm = *GameManager::gameManager;
  while (UIManager::uIManager->winRoutinesStarted == 0 && sim->Clock() < 12) sim->Step();
  ASSERT_EQ(gm.enemigos->ChildCount(), 0) << "the solution no longer wins level 1";
  // The card of type 1 where the player sees it at that moment, and the pouch.
  const Vec2 card = ScreenCentre(*Slot(1).rectTransform);
  ASSERT_TRUE(Slot(1).Object().ActiveInHierarchy());

  // A finger on the card, then the pouch pulled back and let go.
  sim->Events().Pointer().FingerTap(card);
  sim->RunUntil(sim->Clock() + 0.5);
  const Vec2 pouch = Honda::honda->Object().Position().xy();
  sim->Events().Pointer().Drag(pouch, Honda::honda->anchorPos + Vec2{-3, -1}, 10);
  sim->RunUntil(sim->Clock() + 0.4);
  sim->Events().Pointer().Release();
  sim->RunUntil(sim->Clock() + 1);

  EXPECT_EQ(Deck().cantidadCartasPersonajes[1], 5) << "a card was spent after the win";
  EXPECT_EQ(gm.contadorPersonajes, 1) << "a second character was thrown after the win";
  EXPECT_FLOAT_EQ(Deck().hudPersonajes->AnchoredPosition().y, -150) << "the card bar stays out of the way";

  // The win screen writes the cards left back: all five.
  Button& continuar = *UIManager::uIManager->botonActivables[2];
  while (!continuar.IsUsable() && sim->Clock() < 20) sim->Step();
  continuar.Click();
  sim->RunUntil(sim->Clock() + 3);
  EXPECT_EQ(Progress().cantidadCartas[1], 5);
}

// A pick through the page control whose tap lands once the last enemy has
// died finds the deck closed: nothing happens, as for a player, rather than
// the run being refused for a page that did not turn (the soak chose such a
// pick a frame before a death and was stopped by it).
TEST_F(DeckTest, APickThatLandsOnTheClosedDeckDoesNothing) {
  // A player of level 15 with cards of every type; type 4 is on the page
  // not shown, so the pick taps the page control first.
  Open({0, 5, 5, 5, 5}, 15, "3 pick 4\n", 5);
  sim->RunUntil(3);
  ASSERT_TRUE(Deck().botonSiguienteCartas->IsUsable());
  // The last enemy dies before the finger's tap lands.
  GameManager& gm = *GameManager::gameManager;
  while (gm.enemigos->ChildCount() > 0) {
    SceneObject& enemy = *gm.enemigos->Child(0);
    enemy.SetParent(nullptr, true);
    enemy.SetActive(false);
  }
  UIManager::uIManager->Ganar();
  sim->RunUntil(4);
  EXPECT_EQ(sim->EventError(), "");
  EXPECT_EQ(Deck().cantidadCartasMazo, 0) << "the closed deck turned its page";
  EXPECT_FALSE(Honda::honda->isPickable) << "a character was loaded from the closed deck";
}

}  // namespace
