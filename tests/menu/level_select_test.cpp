// The level select on the real menu: stars from the best scores, maps that
// open with the player's stars, levels that open one after the other, the
// two pages of a map and the levels the content does not hold.
#include <gtest/gtest.h>

#include "case_name.h"
#include "menu/boton_mapas.h"
#include "menu/level_manager_so.h"
#include "menu/transicion_escenas.h"
#include "menu_fixture.h"
#include "platform/ui.h"

namespace {

struct StarCase {
  int score;
  int stars;
};
void PrintTo(const StarCase& c, std::ostream* os) { *os << "score " << c.score; }

class StarThresholds : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarThresholds, FollowTheBestScore) { EXPECT_EQ(LevelManagerSO::Estrellas(GetParam().score), GetParam().stars); }

INSTANTIATE_TEST_SUITE_P(Scores, StarThresholds,
                         ::testing::Values(StarCase{50000, 3}, StarCase{49999, 2}, StarCase{40000, 2},
                                           StarCase{39999, 1}, StarCase{1, 1}, StarCase{0, 0}, StarCase{-5, 0}),
                         PrintedName());

class LevelSelectTest : public MenuTest {
 protected:
  const BotonesNivelesSo& Button(int number) const {
    return Select().listaBotonesNivelesSo[static_cast<std::size_t>(number - 1) % LevelManagerSO::kBotonesNiveles];
  }
  BotonMapas& Map(int index) const { return *Select().botonesMapas[static_cast<std::size_t>(index)]; }

  void ExpectClosed(int number) const {
    SCOPED_TRACE("level button " + std::to_string(number));
    const BotonesNivelesSo& b = Button(number);
    EXPECT_FALSE(b.boton->Interactable());
    EXPECT_EQ(b.textoNivel->String(), "");
    EXPECT_EQ(b.spriteBoton->Sprite(), Select().spritesBotones[5]);
    EXPECT_FALSE(b.spriteEstrellas->Object().ActiveSelf());
  }
  void ExpectOpen(int number, int stars) const {
    SCOPED_TRACE("level button " + std::to_string(number));
    const BotonesNivelesSo& b = Button(number);
    EXPECT_TRUE(b.boton->Interactable());
    EXPECT_EQ(b.textoNivel->String(), std::to_string(number));
    EXPECT_EQ(b.spriteBoton->Sprite(), Select().spritesBotones[0]);
    EXPECT_TRUE(b.spriteEstrellas->Object().ActiveSelf());
    EXPECT_EQ(b.spriteEstrellas->Sprite(), Select().spritesBotones[static_cast<std::size_t>(1 + stars)]);
  }
};

TEST_F(LevelSelectTest, AFirstStartOpensTheFirstLevelAndTheFirstMapOnly) {
  Start();
  EXPECT_EQ(Navigation().VisiblePanels(), (std::vector<std::string>{"PanelMapas"}));
  EXPECT_EQ(Menu().textoEstrellasTotales->String(), "0/252");
  EXPECT_EQ(Map(0).textStarts->String(), "0/126");
  EXPECT_TRUE(Map(0).boton->Interactable());
  EXPECT_FALSE(Map(0).block->ActiveSelf());

  // Map 2 asks for more stars than the player has: its requirement shows on
  // its overlay, and its star display is hidden.
  const int requisito = Select().botonesMenuNiveles[1].requisitoStarts;
  ASSERT_GT(requisito, 0);
  EXPECT_FALSE(Map(1).boton->Interactable());
  EXPECT_TRUE(Map(1).block->ActiveInHierarchy());
  EXPECT_EQ(Map(1).textStartsBlock->String(), std::to_string(requisito));
  EXPECT_FALSE(Map(1).textStarts->Object().Parent()->ActiveSelf());
  // A tap on it opens nothing; it wobbles and says what it needs, for a
  // while.
  Tap("Mapa2");
  EXPECT_EQ(Navigation().VisiblePanels(), (std::vector<std::string>{"PanelMapas"}));
  EXPECT_NE(Map(1).Object().LocalRotation(), 0) << "it wobbles";
  EXPECT_TRUE(Map(1).aviso->Object().ActiveInHierarchy());
  EXPECT_EQ(Map(1).aviso->String(),
            std::to_string(requisito) + " stars open map 2\n" + std::to_string(requisito) + " more to go");
  RunSeconds(BotonMapas::kAvisoSegundos);
  EXPECT_FALSE(Map(1).aviso->Object().ActiveInHierarchy());
  EXPECT_EQ(Map(1).Object().LocalRotation(), 0);

  Tap("Mapa1");
  EXPECT_EQ(Navigation().VisiblePanels(), (std::vector<std::string>{"PanelNiveles"}));
  ExpectOpen(1, 0);
  for (int n = 2; n <= 21; ++n) ExpectClosed(n);

  // A closed level opens nothing either; the heading says what opens it,
  // then names the map again.
  const Text& heading = *Find("Encabezado")->GetComponent<Text>();
  Tap("BotonNivel3");
  EXPECT_TRUE(Menu().canvasGroupMenuPrincipal->Interactable()) << "no level loads";
  EXPECT_EQ(heading.String(), "Win level 2 first");
  EXPECT_NE(Find("BotonNivel3")->LocalRotation(), 0) << "it wobbles";
  RunSeconds(3);
  EXPECT_EQ(heading.String(), "Map 1");
  EXPECT_EQ(Find("BotonNivel3")->LocalRotation(), 0);
}

TEST_F(LevelSelectTest, StarsCountOnTheButtonsTheMapAndTheTotal) {
  UseLevels(84);
  // 3 + 2 + 2 + 1 + 1 + 0 stars; levels 2 to 6 open because the one before
  // was won, level 7 because level 6 was won with 1 point.
  WriteLevelFile({50000, 49999, 40000, 39999, 1, 1}, 84);
  Start();
  EXPECT_EQ(Select().startTotal, 10);
  EXPECT_EQ(Menu().textoEstrellasTotales->String(), "10/252");
  EXPECT_EQ(Map(0).textStarts->String(), "10/126");
  EXPECT_EQ(Map(1).textStarts->String(), "0/126");

  Tap("Mapa1");
  const int stars[] = {3, 2, 2, 1, 1, 1, 0};
  for (int n = 1; n <= 7; ++n) ExpectOpen(n, stars[n - 1]);
  ExpectClosed(8);
}

TEST_F(LevelSelectTest, TheSecondPageShowsLevels22To42) {
  UseLevels(84);
  std::vector<int> scores(22, 45000);  // levels 1 to 22 won: 23 opens
  WriteLevelFile(scores, 84);
  Start();
  Tap("Mapa1");
  Tap("Pagina2");
  EXPECT_NE(Find("BotonNivel22"), nullptr);
  EXPECT_NE(Find("BotonNivel42"), nullptr);
  EXPECT_EQ(Find("BotonNivel1"), nullptr);
  ExpectOpen(22, 2);
  ExpectOpen(23, 0);
  ExpectClosed(24);
  Tap("Pagina1");
  ExpectOpen(1, 2);
}

TEST_F(LevelSelectTest, MapTwoButtonFiveStartsLevel47) {
  UseLevels(84);
  // Map 2 opens with map 1 won through (42 levels at 3 stars) and level 47
  // unlocked by a win of level 46.
  std::vector<int> scores(46, 50000);
  WriteLevelFile(scores, 84);
  Start();
  ASSERT_TRUE(Map(1).boton->Interactable());
  Tap("Mapa2");
  EXPECT_EQ(Select().num, 42);
  EXPECT_EQ(Button(5).textoNivel->String(), "5");
  Tap("BotonNivel5");
  EXPECT_EQ(LevelManager::nivel, 47);
  ASSERT_TRUE(RunUntilScene(kMatchSceneName));
  EXPECT_EQ(LevelManager::nivel, 47);
}

TEST_F(LevelSelectTest, ALevelTheContentDoesNotHoldStaysClosed) {
  // The content's own levels only; map 2 open from the start, so its first
  // button (level 43) would be open by the first-button rule.
  EditJson("level_select.json", [](nlohmann::json& j) { j["botonesMenuNiveles"][1]["requisitoStarts"] = 0; });
  const int levels = 3;
  UseLevels(levels);
  WriteLevelFile({40000, 40000, 40000}, levels);  // every level won
  Start();
  ASSERT_EQ(game_->LevelCount(), levels);
  Tap("Mapa1");
  for (int n = 1; n <= levels; ++n) ExpectOpen(n, 2);
  for (int n = levels + 1; n <= 21; ++n) ExpectClosed(n);

  Navigation().BackToMaps();
  ASSERT_TRUE(Map(1).boton->Interactable());
  Tap("Mapa2");
  ExpectClosed(1);
  Tap("BotonNivel1");
  EXPECT_EQ(LevelManager::nivel, 1);
  EXPECT_FALSE(TransicionEscenas::transicionEscenas->canvas->ActiveSelf());
  EXPECT_TRUE(Menu().canvasGroupMenuPrincipal->Interactable());
}

TEST_F(LevelSelectTest, CandiesOfEveryMapCountTowardTheCatalogueTotal) {
  // The catalogue's total counts the candies of all 84 levels, so the
  // number taken counts them all too: one in level 1 and one in level 43.
  UseLevels(84);
  std::vector<std::vector<bool>> candies(84);
  candies[0] = {true};
  candies[42] = {true};
  WriteLevelFile({}, 84, candies);
  Start();
  ASSERT_EQ(game_->LevelCount(), 84);
  ASSERT_GE(game_->content->contenedorDatos.niveles[0].posicionesObjectosExtras.size(), 1u);
  ASSERT_GE(game_->content->contenedorDatos.niveles[42].posicionesObjectosExtras.size(), 1u);
  EXPECT_EQ(Menu().textoCaramelosTotales->String(),
            "2/" + std::to_string(game_->content->contenedorDatos.cantidaCaramelosTotal));
}

}  // namespace
