// The card deck in the assembled match: the deal, locks, picks through the
// cards' own buttons, pages, spending, the new deal and the write-back.
#include "core/tween_sweep.h"
#include "deck_fixture.h"
#include "flight/ball.h"
#include "flight/camara.h"

namespace {

TEST_F(DeckTest, DealsFourOfTheFirstTypeAndTheOwnedCardsOfTheOthers) {
  Open({9, 3, 2, 5, 1}, 15);
  sim->Step();
  EXPECT_EQ(Deck().cantidadCartasPersonajes, (std::vector<int>{4, 3, 2, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Remaining(), 15);
  EXPECT_EQ(Deck().cantidadCartasMazo, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Slot(i).tipo, i);
    EXPECT_EQ(Slot(i).BotonNumero(), i);
    EXPECT_TRUE(Pressable(i)) << i;
  }
  EXPECT_EQ(Slot(0).textoCantidad->String(), "4");
  EXPECT_EQ(Slot(1).textoCantidad->String(), "3");
  // The cards wait out of sight until the camera's opening move ends.
  EXPECT_FLOAT_EQ(Deck().hudPersonajes->AnchoredPosition().y, -150);
  sim->RunUntil(kBarShown);
  EXPECT_FLOAT_EQ(Deck().hudPersonajes->AnchoredPosition().y, 107.5f);
  // Spending type 0 and writing back leaves the stored type-0 count alone.
  Deck().RestarCartas(0);
  Deck().GuardarCartasRestantes();
  EXPECT_EQ(Progress().cantidadCartas[0], 9);
}

// What a card shows and whether it can be pressed, by player level and
// owned cards of type 1 (which needs level 3).
TEST_F(DeckTest, CardShowsItsCountOrItsLock) {
  struct Case {
    const char* name;
    int nivel, owned;
    bool locked, pressable;
    const char* text;  // the count, or the player level in the lock's star
    float alpha;
  };
  const Case cases[] = {
      {"playable", 3, 2, false, true, "2", 1},
      {"none left", 3, 0, false, false, "0", 1},
      {"locked with cards", 2, 5, true, false, "3", 0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open({0, c.owned}, c.nivel);
    sim->RunUntil(kBarShown);
    BotonPersonaje& card = Slot(1);
    EXPECT_EQ(card.block->Object().ActiveSelf(), c.locked);
    EXPECT_EQ(card.textoCantidad->Object().ActiveSelf(), !c.locked);
    EXPECT_EQ(c.locked ? card.textoNivelRequerido->String() : card.textoCantidad->String(), c.text);
    // The lock names the player's level (the stored "LEVEL 3" reads as a
    // map's level).
    const Text* words = card.block->Object().GetComponentInChildren<Text>(true);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->String(), "Player\nlevel");
    EXPECT_FLOAT_EQ(card.canvasGroup->Alpha(), c.alpha);
    EXPECT_EQ(Pressable(1), c.pressable);
    // A locked type's cards still count toward the launches left.
    EXPECT_EQ(Remaining(), 4 + c.owned);
    // The portrait and colours are the type's.
    const Personajes& p = sim->Game().content->contenedorDatos.personajes[1];
    EXPECT_EQ(card.imagePersonaje->Sprite(), p.spritePersonajesUI);
    EXPECT_EQ(card.imagenFondoUI->Color(), p.colorFondoCartaUI);
    EXPECT_EQ(card.imagenMarcoUICirculo->Color(), p.colorMarcoCartaUI);
  }
}

// Taps on the cards' buttons: the picked card rises and cannot be pressed
// again; picking another before launching drops the first back, and the
// second character replaces the first in the same roster slot.
TEST_F(DeckTest, SecondPickBeforeLaunchingReplacesTheFirst) {
  Open({0, 2}, 3, "1.8 pick 0\n2.2 pick 1\n");
  sim->RunUntil(2.1);
  ASSERT_TRUE(sim->EventError().empty()) << sim->EventError();
  GameManager& gm = *GameManager::gameManager;
  EXPECT_FLOAT_EQ(SlotY(0), 20);
  EXPECT_FALSE(Pressable(0));
  EXPECT_TRUE(Pressable(1));
  EXPECT_TRUE(gm.pelotas[0]->Object().ActiveSelf());
  EXPECT_EQ(gm.pelotas[0]->tipoDePersonaje, 0);

  sim->RunUntil(2.5);
  EXPECT_FLOAT_EQ(SlotY(0), 0);
  EXPECT_TRUE(Pressable(0));
  EXPECT_FLOAT_EQ(SlotY(1), 20);
  EXPECT_FALSE(Pressable(1));
  EXPECT_EQ(gm.pelotas[0]->tipoDePersonaje, 1);
  EXPECT_EQ(gm.contadorPersonajes, 0);
  for (std::size_t s = 1; s < gm.pelotas.size(); ++s) EXPECT_FALSE(gm.pelotas[s]->Object().ActiveSelf()) << s;
  // A pick spends nothing; the launch does.
  EXPECT_EQ(Deck().cantidadCartasPersonajes[1], 2);
  EXPECT_EQ(Remaining(), 6);
  EXPECT_EQ(Played("personaje_0_elegido"), 2);
  // The page control waits for the raise to end before it answers again.
  EXPECT_TRUE(Deck().botonSiguienteCartas->IsUsable());
}

TEST_F(DeckTest, PageControlShowsTheOtherThreeTypesAndBack) {
  Open({0, 1, 1, 1, 1, 1}, 18, "1.8 press BotonSiguienteCartas\n2.2 press BotonSiguienteCartas\n");
  sim->RunUntil(2.1);
  ASSERT_TRUE(sim->EventError().empty()) << sim->EventError();
  EXPECT_EQ(Deck().cantidadCartasMazo, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Slot(i).tipo, 3 + i);
    EXPECT_TRUE(Slot(i).Object().ActiveSelf());
    EXPECT_TRUE(Pressable(i)) << i;
  }
  EXPECT_EQ(Played("ui_0_cartas_siguientes"), 1);
  // Three cards on the page: the control stands beside the third.
  const auto* control = Deck().botonSiguienteCartas->Object().GetComponent<RectTransform>();
  EXPECT_EQ(control->AnchoredPosition(), Deck().posicionesBotonSiguiente[2]);

  sim->RunUntil(2.5);
  EXPECT_EQ(Deck().cantidadCartasMazo, 0);
  EXPECT_EQ(Slot(0).tipo, 0);
  EXPECT_EQ(Played("ui_0_cartas_siguientes"), 2);
}

// A card of the page not shown: the runner taps the page control first.
TEST_F(DeckTest, PickOnTheOtherPageTurnsThePageFirst) {
  Open({0, 0, 0, 0, 2}, 15, "1.8 pick 4\n");
  sim->RunUntil(2.2);
  ASSERT_TRUE(sim->EventError().empty()) << sim->EventError();
  EXPECT_EQ(Deck().cantidadCartasMazo, 3);
  EXPECT_FLOAT_EQ(SlotY(1), 20);
  EXPECT_EQ(GameManager::gameManager->pelotas[0]->tipoDePersonaje, 4);
  EXPECT_TRUE(GameManager::gameManager->pelotas[0]->Object().ActiveSelf());
}

// A pick while the game is stopped (pause, an outcome screen) does nothing;
// a pick stops the camera's pan speed.
TEST_F(DeckTest, NoPickWhileTheGameIsStopped) {
  Open({}, 1);
  sim->RunUntil(kBarShown);
  Camara::camara->currentVelocity = 5;
  GameManager::juegoEstado = false;
  Deck().BotonesPersonajes(0, 0);
  EXPECT_EQ(Camara::camara->currentVelocity, 5);
  sim->RunUntil(2.2);
  EXPECT_FLOAT_EQ(SlotY(0), 0);
  EXPECT_TRUE(Pressable(0));
  EXPECT_FALSE(GameManager::gameManager->pelotas[0]->Object().ActiveSelf());

  GameManager::juegoEstado = true;
  Deck().BotonesPersonajes(0, 0);
  EXPECT_EQ(Camara::camara->currentVelocity, 0);
  EXPECT_TRUE(GameManager::gameManager->pelotas[0]->Object().ActiveSelf());
}

// The launch spends one card of its type (RestarCartas, as the launch step
// calls it); the slingshot then puts the cards back at rest with their new
// counts. A type with none left cannot be pressed, and once every card is
// spent no card can.
TEST_F(DeckTest, LaunchSpendsACardOfItsTypeAndNeverBelowZero) {
  Open({0, 1}, 3, "1.8 pick 1\n");
  sim->RunUntil(2.1);
  ASSERT_FLOAT_EQ(SlotY(1), 20);
  Deck().RestarCartas(1);
  Deck().RestarCartas(1);
  EXPECT_EQ(Deck().cantidadCartasPersonajes[1], 0);
  Deck().ResetearBotones();
  EXPECT_FLOAT_EQ(SlotY(1), 0);
  EXPECT_EQ(Slot(1).textoCantidad->String(), "0");
  EXPECT_FALSE(Pressable(1));
  EXPECT_TRUE(Pressable(0));

  for (int i = 0; i < 4; ++i) Deck().RestarCartas(0);
  Deck().ResetearBotones();
  EXPECT_EQ(Slot(0).textoCantidad->String(), "0");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Pressable(i)) << i;
}

// Restart and next level: the cards stop answering, the bar slides out, then
// the deal starts over from the stored counts on the first page; what the
// abandoned attempt spent comes back. A slide of the bar due after a launch
// survives the tween sweep and runs alongside.
TEST_F(DeckTest, NewDealBringsBackTheSpentCards) {
  Open({0, 3, 0, 0, 0, 0}, 3, "1.8 pick 1\n2.2 press BotonSiguienteCartas\n");
  sim->RunUntil(2.5);
  ASSERT_EQ(Deck().cantidadCartasMazo, 3);
  Deck().RestarCartas(1);
  Deck().RestarCartas(1);
  Deck().AnimacionHudPersonaje(107.5f, 2);
  TweenSweep();
  const double t0 = sim->Clock();
  Deck().ReiniciarTodo();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Slot(i).boton->Interactable()) << i;
  EXPECT_EQ(Deck().cantidadCartasPersonajes[1], 1);

  sim->RunUntil(t0 + 0.2);
  EXPECT_FLOAT_EQ(Deck().hudPersonajes->AnchoredPosition().y, -150);
  EXPECT_EQ(Deck().cantidadCartasMazo, 0);
  EXPECT_EQ(Deck().cantidadCartasPersonajes[1], 3);
  EXPECT_EQ(Remaining(), 7);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Slot(i).tipo, i);
    EXPECT_FLOAT_EQ(SlotY(i), 0) << i;
  }
  EXPECT_TRUE(Pressable(0));
  EXPECT_TRUE(Pressable(1));
  EXPECT_FALSE(Pressable(2));
  // The slide asked for after the "launch" still brings the bar in.
  sim->RunUntil(t0 + 2.3);
  EXPECT_FLOAT_EQ(Deck().hudPersonajes->AnchoredPosition().y, 107.5f);
}

// After a win the counts left go back to the progress; type 0 is skipped.
TEST_F(DeckTest, WinWritesTheCountsLeftBack) {
  Open({7, 5, 2}, 7);
  sim->Step();
  Deck().RestarCartas(1);
  Deck().RestarCartas(1);
  Deck().RestarCartas(0);
  Deck().GuardarCartasRestantes();
  EXPECT_EQ(Progress().cantidadCartas[0], 7);
  EXPECT_EQ(Progress().cantidadCartas[1], 3);
  EXPECT_EQ(Progress().cantidadCartas[2], 2);
}

// A new player's four cards of type 0, each picked through its card and
// thrown: after the last throw the bar stays out of view and no card can be
// pressed, so a pick finds its card off the screen and stops the run.
TEST_F(DeckTest, NoBarAfterTheLastCardIsLaunched) {
  std::string events;
  // Four weak throws down into the ground before the slingshot, which win
  // no level.
  for (int k = 0; k < 4; ++k) {
    const std::string t = std::to_string(3 + 3 * k);
    events += t + " pick 0\n" + t + ".1 drag -1.5 1.2\n" + t + ".5 release\n";
  }
  events += "17 pick 0\n";
  Open({}, 1, events, 18);
  sim->RunUntil(12.4);
  ASSERT_TRUE(sim->EventError().empty()) << sim->EventError();
  ASSERT_EQ(Remaining(), 1);
  // Well past the 2.2 s the bar takes to come back after a throw.
  sim->RunUntil(16.9);
  ASSERT_TRUE(sim->EventError().empty()) << sim->EventError();
  const auto dump = sim->Dump();
  EXPECT_EQ(dump["cantidadRestantePersonajes"], 0);
  EXPECT_EQ(dump["contadorPersonajes"], 4);
  EXPECT_GT(dump["enemies"].get<int>(), 0);  // no win took the bar away
  EXPECT_EQ(dump["cartas"]["cantidadCartasPersonajes"][0], 0);
  EXPECT_DOUBLE_EQ(dump["cartas"]["barY"].get<double>(), -150);
  for (const auto& slot : dump["cartas"]["slots"]) EXPECT_FALSE(slot["pressable"].get<bool>());
  sim->Run();
  EXPECT_EQ(sim->EventError(), "ev:13: pick 0: the card of type 0 is outside the screen");
}

}  // namespace
