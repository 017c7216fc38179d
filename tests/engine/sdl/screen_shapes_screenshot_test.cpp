// The whole game drawn through the real OpenGL renderer in windows of a
// phone held upright (9:16 and 9:21) and of a wide screen (21:9): the map
// panel with six-digit balances, a locked upgrade, the level grid, the
// match's HUD with a two-digit player level and the win screen, each with
// its controls drawn where the layout puts them, and every label drawn
// inside its box. TIRACHINAS_KEEP_SCREENSHOTS=<folder> keeps the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>

#include "case_name.h"
#include "flight/game_manager.h"
#include "hud/ui_manager.h"
#include "menu_window.h"
#include "screen_layout.h"

namespace {

using testing_frames::Near;
using testing_frames::Rgb;
using testing_frames::Show;

bool Orange(Rgb c) { return c.r > 200 && c.g > 110 && c.g < 200 && c.b < 110; }
bool Gold(Rgb c) { return c.r > 190 && c.g > 150 && c.b < 120; }
bool Red(Rgb c) { return c.r > 170 && c.g < 110 && c.b < 110; }
bool Green(Rgb c) { return c.g > 140 && c.g > c.r + 30 && c.g > c.b + 30; }

struct Shape {
  const char* name;
  int width, height;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class ScreenShapesScreenshot : public ::testing::TestWithParam<Shape> {
 protected:
  const engine::RgbaImage& Shoot(const std::string& name) {
    w.wr.render->KeepDrawList(true);
    const engine::RgbaImage& img = testing_frames::Shoot(w.wr);
    MenuWindow::Keep(img, std::string(GetParam().name) + "_" + name);
    return img;
  }

  Rgb At(const engine::RgbaImage& img, const std::string& name, float fx, float fy) const {
    const Vec2 p = w.Inside(name, fx, fy);
    const int x = std::clamp(static_cast<int>(p.x), 0, img.width - 1);
    const int y = std::clamp(static_cast<int>(p.y), 0, img.height - 1);
    EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(img.width) && p.y < static_cast<float>(img.height))
        << name << " is off the screen";
    return testing_frames::PixelAt(img, x, y);
  }

  struct Extent {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  };
  // Where the last frame drew each label's letters (their cells), by label.
  std::map<const Text*, Extent> DrawnLabels() const {
    std::set<const Text*> texts;
    for (const auto& o : SceneManager::ActiveScene().Objects())
      if (const Text* t = o->GetComponent<Text>()) texts.insert(t);
    std::map<const Text*, Extent> drawn;
    const engine::DrawList& list = w.wr.render->LastFrame();
    for (const engine::DrawItem& quad : list.overlay) {
      const Text* text = static_cast<const Text*>(quad.source);
      if (!texts.count(text)) continue;
      Extent& e = drawn[text];
      for (std::uint32_t k = 0; k < 4; ++k) {
        const Vec2 p = list.vertices[quad.firstVertex + k].position.xy();
        e.left = std::min(e.left, p.x);
        e.right = std::max(e.right, p.x);
        e.bottom = std::min(e.bottom, p.y);
        e.top = std::max(e.top, p.y);
      }
    }
    return drawn;
  }

  // Every label drawn in the last frame has its letters' cells inside its
  // rectangle (a pixel of rounding allowed).
  void ExpectLabelsInsideTheirBoxes(const std::string& state) const {
    const std::map<const Text*, Extent> drawn = DrawnLabels();
    EXPECT_FALSE(drawn.empty()) << state << ": no label drawn";
    for (const auto& [text, e] : drawn) {
      const screen_layout::Part box = screen_layout::PartOf(*text->Rect());
      EXPECT_TRUE(e.left >= box.left - 1 && e.right <= box.right + 1 && e.bottom >= box.bottom - 1 &&
                  e.top <= box.top + 1)
          << state << ": \"" << text->String() << "\" (" << text->Object().Name() << " in "
          << (text->Object().Parent() ? text->Object().Parent()->Name() : "") << ") is drawn from " << e.left << ", "
          << e.bottom << " to " << e.right << ", " << e.top << ", its box from " << box.left << ", " << box.bottom
          << " to " << box.right << ", " << box.top;
    }
  }

  MenuWindow w;
};

TEST_P(ScreenShapesScreenshot, EveryScreenDrawsItsControlsAndLabelsInPlace) {
  std::string error;
  ASSERT_TRUE(w.Open(GetParam().width, GetParam().height, error)) << error;
  DatosManager& progress = w.game->datosSO.datosManager;
  progress.coins = 999999;
  progress.diamantes = 999999;
  LevelManager::levelManager->ActualizarTextos();

  {
    const engine::RgbaImage& img = Shoot("maps");
    EXPECT_TRUE(Red(At(img, "Salir", 0.25f, 0.5f))) << Show(At(img, "Salir", 0.25f, 0.5f));
    EXPECT_TRUE(Orange(At(img, "Mapa1", 0.03f, 0.5f))) << Show(At(img, "Mapa1", 0.03f, 0.5f));
    EXPECT_TRUE(Gold(At(img, "Coins/Icono", 0.5f, 0.3f))) << Show(At(img, "Coins/Icono", 0.5f, 0.3f));
    EXPECT_TRUE(Orange(At(img, "BotonSkins", 0.5f, 0.15f))) << Show(At(img, "BotonSkins", 0.5f, 0.15f));
    EXPECT_TRUE(Green(At(img, "RewardVideo", 0.05f, 0.5f))) << Show(At(img, "RewardVideo", 0.05f, 0.5f));
    ExpectLabelsInsideTheirBoxes("map panel");
  }
  {
    // The first character type after the starting one is locked for a new
    // player: its lock hides the price under it whole.
    w.Tap("BotonMejoras");
    w.Tap("UpgradeCharacterNext");
    const engine::RgbaImage& img = Shoot("upgrades_locked");
    const Rgb lock = At(img, "BloqueoMejora", 0.05f, 0.05f);
    for (float f = 0.1f; f < 0.95f; f += 0.2f) {
      const Rgb under = At(img, "UpgradeCharacterCoins/Icono", f, 0.5f);
      EXPECT_TRUE(Near(under, lock, 6)) << "the price's coin shows through the lock: " << Show(under) << " over "
                                        << Show(lock);
    }
    ExpectLabelsInsideTheirBoxes("upgrades");
    w.Tap("CerrarMejoras");
  }
  {
    w.Tap("Mapa1");
    const engine::RgbaImage& img = Shoot("levels");
    EXPECT_TRUE(Orange(At(img, "BotonNivel1", 0.1f, 0.5f))) << Show(At(img, "BotonNivel1", 0.1f, 0.5f));
    EXPECT_TRUE(Orange(At(img, "Pagina1", 0.12f, 0.5f))) << Show(At(img, "Pagina1", 0.12f, 0.5f));
    ExpectLabelsInsideTheirBoxes("level grid");
  }

  // A player of level 10 plays level 1.
  progress.nivel = 10;
  w.Tap("BotonNivel1", 1);
  ASSERT_TRUE(w.wr.runtime->RunUntil([] { return SceneManager::ActiveScene().Name() == "Partida"; }, 120));
  w.wr.runtime->RunFrames(270);  // the glide, the HUD and the card bar in
  UIManager& ui = *UIManager::uIManager;
  {
    const engine::RgbaImage& img = Shoot("match");
    ASSERT_EQ(ui.textoNivel->String(), "10");
    EXPECT_TRUE(Gold(At(img, "InsigniaNivel", 0.5f, 0.78f))) << Show(At(img, "InsigniaNivel", 0.5f, 0.78f));
    // The star's body, between its points, spans its middle third (29% to
    // 71% of its width at the widest): the two digits stand inside it.
    const screen_layout::Part star = screen_layout::PartOf(
        *ui.textoNivel->Object().Parent()->GetComponent<RectTransform>());
    const Extent number = DrawnLabels()[ui.textoNivel];
    const float width = star.right - star.left;
    EXPECT_GE(number.left, star.left + 0.3f * width) << "the level number runs over the star's outline";
    EXPECT_LE(number.right, star.left + 0.7f * width) << "the level number runs over the star's outline";
    ExpectLabelsInsideTheirBoxes("play");
  }
  {
    SceneObject& group = *GameManager::gameManager->enemigos;
    while (group.ChildCount() > 0) {
      SceneObject& enemy = *group.Child(0);
      enemy.SetParent(nullptr, true);
      enemy.SetActive(false);
      ui.Ganar();
    }
    w.wr.runtime->RunFrames(100);
    w.Tap("Continue", 240);
    const engine::RgbaImage& img = Shoot("win");
    ASSERT_TRUE(ui.estrellas->ActiveSelf());
    // The next-level control's face, in its colour, over nothing else.
    EXPECT_TRUE(Green(At(img, "NextLevel", 0.14f, 0.5f))) << Show(At(img, "NextLevel", 0.14f, 0.5f));
    EXPECT_TRUE(Orange(At(img, "Restart", 0.14f, 0.5f))) << Show(At(img, "Restart", 0.14f, 0.5f));
    ExpectLabelsInsideTheirBoxes("win screen");
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesScreenshot,
                         ::testing::Values(Shape{"NineBySixteen", 360, 640}, Shape{"NineByTwentyOne", 300, 700},
                                           Shape{"TwentyOneByNine", 840, 360}),
                         PrintedName());

}  // namespace
