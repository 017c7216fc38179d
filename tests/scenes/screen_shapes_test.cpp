// Every screen of the game at every window shape from 9:21 (a phone held
// upright) to 21:9, and down to 400 x 225: the menu's map panel, level grid
// and windows, and the match's play, pause, last death, win and loss
// screens, each with every control it shows whole on the screen and apart
// from every other, and its balances and panels too.
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "flight/game_manager.h"
#include "hud/ui_manager.h"
#include "menu/menu_fixture.h"
#include "screen_layout.h"

namespace {

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The grid's 21 buttons of the page that starts at `first`.
std::vector<std::string> LevelButtons(int first) {
  std::vector<std::string> names;
  for (int n = first; n < first + 21; ++n) names.push_back("BotonNivel" + std::to_string(n));
  return names;
}

using screen_layout::ExpectScreenWholeAndApart;

struct Shape {
  const char* name;
  int width, height;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class ScreenShapes : public MenuTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    screenWidth_ = GetParam().width;
    screenHeight_ = GetParam().height;
  }

  void CheckMenuWindow(const char* window, std::vector<std::string> named = {}) {
    Navigation().Open(*Find(window));
    RunSeconds(0.5);
    ExpectScreenWholeAndApart(window, named);
    Navigation().Close(*Find(window));
    RunSeconds(0.5);
  }

  void RunUntil(const std::function<bool()>& done, double seconds) {
    ASSERT_TRUE(headless_->RunUntil(done, static_cast<int>(seconds * 60)));
  }
};

TEST_P(ScreenShapes, EveryScreenShowsItsControlsWholeAndApart) {
  // A player who has won the first two levels, with balances of six digits.
  WriteLevelFile({52000, 41000}, 84);
  Start();
  game_->datosSO.datosManager.coins = 999999;
  game_->datosSO.datosManager.diamantes = 999999;
  Menu().ActualizarTextos();
  const std::vector<std::string> bar{"Coins", "Diamantes", "BotonMejoras", "BotonCartas", "BotonSkins", "RewardVideo"};
  ExpectScreenWholeAndApart("map panel",
                            bar + std::vector<std::string>{"Salir", "MusicaYSonido", "Titulo", "EstrellasTotales",
                                                           "CaramelosTotales", "Mapa1", "Mapa2"});

  CheckMenuWindow("PanelAjustes",
                  bar + std::vector<std::string>{"IconoMusica", "NombreMusica", "SliderMusica", "IconoSonidos",
                                                 "NombreSonidos", "SliderSonidos", "CerrarAjustes"});
  CheckMenuWindow("PanelMejoras",
                  bar + std::vector<std::string>{"CerrarMejoras", "UpgradeSlingshotCoins", "UpgradeSlingshotDiamonds",
                                                 "UpgradeCharacterBack", "UpgradeCharacterNext",
                                                 "UpgradeCharacterCoins", "UpgradeCharacterDiamonds"});
  CheckMenuWindow("PanelCartas", bar + std::vector<std::string>{"CerrarCartas", "CardShopBack", "CardShopNext",
                                                                "CardShopBuyCoins", "CardShopBuyDiamonds"});
  CheckMenuWindow("PanelSkins", bar + std::vector<std::string>{"CerrarSkins", "SkinPersonaje0", "SkinHonda0"});
  CheckMenuWindow("PreguntaSalir", {"SalirSi", "SalirNo"});

  Tap("Mapa1");
  RunSeconds(0.5);
  const std::vector<std::string> grid = bar +
                                        std::vector<std::string>{"VolverMapas", "Encabezado", "Pagina1", "Pagina2"};
  ExpectScreenWholeAndApart("level grid 1-21", grid + LevelButtons(1));
  Tap("Pagina2");
  RunSeconds(0.5);
  ExpectScreenWholeAndApart("level grid 22-42", grid + LevelButtons(22));
  Tap("Pagina1");
  RunSeconds(0.5);

  Tap("BotonNivel1");
  ASSERT_TRUE(RunUntilScene("Partida"));
  RunSeconds(4.5);
  UIManager& ui = *UIManager::uIManager;
  GameManager& gm = *GameManager::gameManager;
  const std::vector<std::string> hud{"Hud", "NivelJugador", "HudScore"};
  ExpectScreenWholeAndApart("play", hud + std::vector<std::string>{"Pause", "BotonPersonaje", "BotonSiguienteCartas"});

  Tap("Pause");
  headless_->RunFrames(30);  // game time stands still while paused
  ExpectScreenWholeAndApart("pause", {"Resume", "PauseRestart", "Exit"});
  Tap("Resume");
  RunSeconds(0.5);

  // The last enemy's death, as the enemy's own rules make it leave.
  SceneObject& group = *gm.enemigos;
  while (group.ChildCount() > 0) {
    SceneObject& enemy = *group.Child(0);
    enemy.SetParent(nullptr, true);
    enemy.SetActive(false);
    ui.Ganar();
  }
  RunSeconds(1.6);
  ExpectScreenWholeAndApart("last death", hud + std::vector<std::string>{"Continue"});
  Tap("Continue");
  RunSeconds(4);
  ExpectScreenWholeAndApart("win screen", {"NivelJugador", "Estrellas", "HudScoreMenuGanaste", "CoinsRectCoins",
                                           "NextLevel", "Restart", "WinExit"});

  Tap("Restart");
  RunSeconds(3);
  gm.cantidadRestantePersonajes = 0;
  ui.PerdisteCorutina();
  RunSeconds(14);
  ExpectScreenWholeAndApart("loss", {"NivelJugador", "HudScore", "Restart", "LossExit"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes,
                         ::testing::Values(Shape{"NineByTwentyOne", 450, 1050}, Shape{"NineByTwentyOneSmall", 225, 525},
                                           Shape{"NineBySixteen", 540, 960}, Shape{"Portrait520x760", 520, 760},
                                           Shape{"ThreeByFour", 768, 1024}, Shape{"Square", 800, 800},
                                           Shape{"FourByThree", 1024, 768}, Shape{"SixteenByTen", 1280, 800},
                                           Shape{"SixteenByNine", 1920, 1080}, Shape{"Smallest", 400, 225},
                                           Shape{"Phone", 844, 390}, Shape{"TwentyOneByNine", 2520, 1080}),
                         PrintedName());

}  // namespace
