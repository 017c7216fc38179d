// A session through the runner as a player plays it, every step through the
// pointer: level 1 won with one throw, on to level 2, lost there with four
// short throws, restarted, then left through the pause panel. The player's
// files hold the win's reward and nothing of the lost, restarted or
// abandoned attempts.
#include "ui_manager_fixture.h"

#include <algorithm>

#include "hud/tutorial.h"
#include "menu/level_manager.h"
#include "scenes/game_setup.h"

namespace {

using json = nlohmann::ordered_json;

// One throw of type 0 that takes both enemies of test level 1; on level 2
// four throws that fall short of its structure.
const char* const kSession =
    "3 pick 0\n3.1 drag -3.4 -0.8\n3.5 release\n"
    "9 press Continue\n"
    "12 press NextLevel\n"
    "15 pick 0\n15.1 drag -3 -0.5\n15.5 release\n"
    "18 pick 0\n18.1 drag -3 -0.5\n18.5 release\n"
    "21 pick 0\n21.1 drag -3 -0.5\n21.5 release\n"
    "24 pick 0\n24.1 drag -3 -0.5\n24.5 release\n"
    "38.5 press Restart\n"
    "41 press Pause\n"
    "41.5 press Exit\n";

TEST_F(HudTest, WinGoOnLoseRestartAndLeaveStoreOnlyTheWin) {
  SimEventsResult events = ParseEvents(kSession, "session.txt");
  ASSERT_TRUE(events.ok()) << events.error;
  sim = Open(1, events.events, 45);
  ASSERT_TRUE(sim);

  sim->RunUntil(11.9);
  ASSERT_EQ(sim->EventError(), "");
  json d = sim->Dump();
  ASSERT_EQ(d["enemies"], 0) << "the throw took both enemies";
  const int score = d["score"];
  ASSERT_GE(score, 52000);
  EXPECT_EQ(d["outcome"]["stars"], 3);
  EXPECT_EQ(d["outcome"]["coins"], 6);
  EXPECT_TRUE(d["outcome"]["controls"]["NextLevel"]["pressable"].get<bool>());
  // Two enemies at 20 and every block broken before the press at 5 (100
  // points each); the first level opens the second.
  const std::vector<bool> candies(GameManager::gameManager->caramelos.begin(),
                                  GameManager::gameManager->caramelos.begin() + 3);
  json progress = {{"coins", 6},
                   {"diamantes", 0},
                   {"nivelHonda", 1},
                   {"nivel", 1},
                   {"expActual", 40.0 + 5 * (score - 52000) / 100},
                   {"expSiguienteNivel", 200.0},
                   {"nivelPersonaje", std::vector<int>(15, 1)},
                   {"cantidadCartas", std::vector<int>(15, 0)}};
  json levels = {{"nivelesDesbloqueado", {false, true, false}},
                 {"score", {score, 0, 0}},
                 {"caramelo", {{{"caramelo", candies}}, {{"caramelo", {false}}}, {{"caramelo", {false}}}}}};
  const json files = {{"progress", progress}, {"levels", levels}};
  auto stored = [](const json& dump) {
    // No setting was changed; the settings hold only what the tutorial
    // showed.
    for (const auto& item : dump["files"]["settings"].items()) {
      const std::string& key = item.key();
      const json& value = item.value();
      const std::vector<const char*> keys = Tutorial::Keys();
      EXPECT_TRUE(std::find_if(keys.begin(), keys.end(), [&](const char* k) { return key == k; }) != keys.end()) << key;
      EXPECT_EQ(value, 1.0) << key;
    }
    return json{{"progress", dump["files"]["progress"]}, {"levels", dump["files"]["levels"]}};
  };
  EXPECT_EQ(stored(d), files);

  sim->RunUntil(14);
  d = sim->Dump();
  EXPECT_EQ(d["nivel"], 2);
  EXPECT_EQ(d["score"], 0);
  EXPECT_EQ(d["outcome"]["texts"]["level"], "T-2");
  EXPECT_TRUE(d["outcome"]["juegoEstado"].get<bool>());

  // Lost: the last throw at 24.5, the loss panel in by 37.8.
  sim->RunUntil(38);
  d = sim->Dump();
  EXPECT_EQ(d["cantidadRestantePersonajes"], 0);
  EXPECT_EQ(d["enemies"], 3);
  EXPECT_TRUE(d["outcome"]["panels"]["Perdiste"]["shown"].get<bool>());
  EXPECT_FALSE(d["outcome"]["juegoEstado"].get<bool>());
  EXPECT_TRUE(d["outcome"]["controls"]["Restart"]["pressable"].get<bool>());
  EXPECT_EQ(stored(d), files) << "nothing of a loss is stored";

  sim->RunUntil(41);
  d = sim->Dump();
  EXPECT_FALSE(d["outcome"]["panels"]["Perdiste"]["shown"].get<bool>());
  EXPECT_TRUE(d["outcome"]["juegoEstado"].get<bool>());
  EXPECT_EQ(d["score"], 0);
  EXPECT_EQ(d["cantidadRestantePersonajes"], 4) << "the deck dealt again";
  EXPECT_EQ(d["outcome"]["experience"]["expTemporal"], 0.0);

  // Exit, pressed at 41.5, leaves no level chosen and the world held until
  // the scene goes.
  while (LevelManager::nivel != 0 && sim->Clock() < 42) sim->Step();
  EXPECT_EQ(LevelManager::nivel, 0);
  EXPECT_EQ(sim->Dump()["physics"], "script");
  sim->Run();
  ASSERT_EQ(sim->EventError(), "");
  d = sim->Dump();
  EXPECT_EQ(stored(d), files) << "nothing of the restart or the exit is stored";
  EXPECT_EQ(d["scene"], kMenuSceneName) << "leaving returns to the menu";
  EXPECT_EQ(d["nivel"], 0);
}

}  // namespace
