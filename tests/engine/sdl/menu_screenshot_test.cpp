// The menu drawn through the real OpenGL renderer: the map panel, the level
// grid with levels won, and the settings with the music muted, each checked
// for its controls at their places. TIRACHINAS_KEEP_SCREENSHOTS=<folder>
// keeps the frames.
#include <gtest/gtest.h>

#include "case_name.h"
#include "menu_window.h"

namespace {

using testing_frames::Rgb;
using testing_frames::Show;

bool Orange(Rgb c) { return c.r > 200 && c.g > 110 && c.g < 200 && c.b < 110; }
bool Gold(Rgb c) { return c.r > 190 && c.g > 150 && c.b < 120; }
bool Red(Rgb c) { return c.r > 170 && c.g < 110 && c.b < 110; }
bool Blue(Rgb c) { return c.b > 150 && c.b > c.r + 60; }
bool Grey(Rgb c) { return std::abs(c.r - c.g) < 25 && std::abs(c.g - c.b) < 30 && c.r > 90 && c.r < 220; }
// A closed level: its grey shape, shaded into the panel behind by the
// control's disabled tint.
bool Shaded(Rgb c) { return !Orange(c) && c.r < 150 && c.g < 150 && c.b < 170 && c.r > 40; }
bool White(Rgb c) { return c.r > 225 && c.g > 225 && c.b > 225; }

class MenuScreenshot : public ::testing::Test {
 protected:
  Rgb At(const engine::RgbaImage& img, Vec2 p) const {
    return testing_frames::PixelAt(img, static_cast<int>(p.x), static_cast<int>(p.y));
  }
  Rgb At(const engine::RgbaImage& img, const std::string& name, float fx, float fy) const {
    return At(img, w.Inside(name, fx, fy));
  }
  // The pixels of the element's rectangle for which `test` holds.
  template <class F>
  int Count(const engine::RgbaImage& img, const std::string& name, F test) const {
    int n = 0;
    for (float fx = 0.02f; fx < 1; fx += 0.02f)
      for (float fy = 0.02f; fy < 1; fy += 0.02f) n += test(At(img, name, fx, fy));
    return n;
  }
  const engine::RgbaImage& Shoot() { return testing_frames::Shoot(w.wr); }

  MenuWindow w;
};

TEST_F(MenuScreenshot, MapPanel) {
  std::string error;
  ASSERT_TRUE(w.Open(1280, 720, error)) << error;
  const engine::RgbaImage& img = Shoot();
  MenuWindow::Keep(img, "menu_maps");

  // The title's letters over the sky: a good part of its rectangle.
  const Rgb sky = At(img, Vec2{1000, 640});
  EXPECT_GT(Count(img, "Titulo", [sky](Rgb c) { return !testing_frames::Near(c, sky, 30); }), 600) << "no title";
  EXPECT_TRUE(Red(At(img, "Salir", 0.25f, 0.5f))) << Show(At(img, "Salir", 0.25f, 0.5f));
  EXPECT_TRUE(Blue(At(img, "MusicaYSonido", 0.2f, 0.5f))) << Show(At(img, "MusicaYSonido", 0.2f, 0.5f));
  // Map 1: its frame in its colour around its landscape, its number on top.
  const Rgb frame = At(img, "Mapa1", 0.03f, 0.5f);
  EXPECT_TRUE(Orange(frame)) << Show(frame);
  // (Some 20 of the 2401 points fall on its lighter purple; none without it.)
  EXPECT_GT(Count(img, "Mapa1", [](Rgb c) { return c.r > 150 && c.b > 150 && c.g < 110; }), 12)
      << "no enemy picture on map 1";
  // Map 2 is closed: the golden lock over its picture.
  EXPECT_GT(Count(img, "Mapa2", Gold), 30) << "no lock on map 2";
  EXPECT_GT(Count(img, "Coins", Gold), 20) << "no coin icon";
  EXPECT_GT(Count(img, "BotonMejoras", Orange), 500);
}

TEST_F(MenuScreenshot, LevelGridWithLevelsWon) {
  // Levels 1 to 3 won with 3, 2 and 1 stars; the content holds 3 levels.
  w.WriteLevelFile(
      R"({"nivelesDesbloqueado":[false,true,true],"score":[50000,45000,20000],"caramelo":[{"caramelo":[]},{"caramelo":[]},{"caramelo":[]}]})");
  std::string error;
  ASSERT_TRUE(w.Open(1280, 720, error)) << error;
  w.Tap("Mapa1");
  const engine::RgbaImage& img = Shoot();
  MenuWindow::Keep(img, "menu_levels");

  int gold[3];
  for (int n = 1; n <= 3; ++n) {
    const std::string name = "BotonNivel" + std::to_string(n);
    EXPECT_TRUE(Orange(At(img, name, 0.5f, 0.88f))) << name << ": " << Show(At(img, name, 0.5f, 0.88f));
    EXPECT_GT(Count(img, name, White), 15) << name << ": no number";
    gold[n - 1] = Count(img, name + "/Estrellas", Gold);
  }
  EXPECT_GT(gold[0], gold[1]);
  EXPECT_GT(gold[1], gold[2]);
  EXPECT_GT(gold[2], 0);
  for (int n : {4, 12, 21}) {
    const std::string name = "BotonNivel" + std::to_string(n);
    EXPECT_TRUE(Shaded(At(img, name, 0.5f, 0.88f))) << name << ": " << Show(At(img, name, 0.5f, 0.88f));
  }
  // The page shown is marked; the other is dimmed.
  const Rgb shown = At(img, "Pagina1", 0.5f, 0.3f), other = At(img, "Pagina2", 0.5f, 0.3f);
  EXPECT_TRUE(Orange(shown)) << Show(shown);
  EXPECT_FALSE(Orange(other)) << Show(other);
}

TEST_F(MenuScreenshot, SettingsWithTheMusicMuted) {
  std::string error;
  ASSERT_TRUE(w.Open(1280, 720, error)) << error;
  w.Tap("MusicaYSonido");
  w.TapAt(w.Inside("SliderMusica", 0.005f, 0.5f));
  const engine::RgbaImage& img = Shoot();
  MenuWindow::Keep(img, "menu_settings");
  ASSERT_FLOAT_EQ(LevelManager::levelManager->sliderMusica->Value(), -60);

  // The music icon "off" (grey), the effects icon "on" (blue).
  EXPECT_TRUE(Grey(At(img, "IconoMusica", 0.2f, 0.5f))) << Show(At(img, "IconoMusica", 0.2f, 0.5f));
  EXPECT_TRUE(Blue(At(img, "IconoSonidos", 0.2f, 0.5f))) << Show(At(img, "IconoSonidos", 0.2f, 0.5f));
  // The handles at the two ends; the effects slider filled, the music one not.
  EXPECT_GT(Count(img, "SliderMusica", White), 0);
  EXPECT_TRUE(White(At(img, "SliderMusica", 0.01f, 0.5f))) << Show(At(img, "SliderMusica", 0.01f, 0.5f));
  EXPECT_TRUE(White(At(img, "SliderSonidos", 0.99f, 0.5f))) << Show(At(img, "SliderSonidos", 0.99f, 0.5f));
  EXPECT_TRUE(Orange(At(img, "SliderSonidos", 0.5f, 0.5f))) << Show(At(img, "SliderSonidos", 0.5f, 0.5f));
  EXPECT_FALSE(Orange(At(img, "SliderMusica", 0.5f, 0.5f))) << Show(At(img, "SliderMusica", 0.5f, 0.5f));
  EXPECT_TRUE(Red(At(img, "CerrarAjustes", 0.25f, 0.5f))) << Show(At(img, "CerrarAjustes", 0.25f, 0.5f));
}

struct ShopCase {
  const char* control;  // the dock's control that opens the window
  const char* window;
  const char* parts[2];  // controls of the screen inside it
};
void PrintTo(const ShopCase& c, std::ostream* os) { *os << c.window; }

class MenuShopScreenshot : public MenuScreenshot, public ::testing::WithParamInterface<ShopCase> {};

// The screens of the upgrades, the card shop and the skins inside the
// menu's windows, opened from the bottom bar: their controls drawn within
// the window's content, the menu veiled behind.
TEST_P(MenuShopScreenshot, OpensFromTheBarWithItsScreenInsideTheWindow) {
  const ShopCase& c = GetParam();
  std::string error;
  ASSERT_TRUE(w.Open(1280, 720, error)) << error;
  w.Tap(c.control);
  const engine::RgbaImage& img = Shoot();
  MenuWindow::Keep(img, std::string("menu_") + c.window);

  const auto box = w.Rect(std::string(c.window) + "/Contenido").ScreenCorners();
  for (const char* part : c.parts) {
    const auto r = w.Rect(part).ScreenCorners();
    EXPECT_TRUE(r[0].x >= box[0].x && r[0].y >= box[0].y && r[2].x <= box[2].x && r[2].y <= box[2].y)
        << part << " outside the window's content";
    // Drawn: something else than the window's own navy.
    EXPECT_GT(Count(img, part, [](Rgb p) { return p.r + p.g > 200; }), 100) << part << " not drawn";
  }
  // The veil darkens the menu around the window: the sky at the top right.
  const Rgb veiled = At(img, Vec2{1200, 600});
  EXPECT_LT(veiled.b, 160) << Show(veiled);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MenuShopScreenshot,
    ::testing::Values(ShopCase{"BotonMejoras", "PanelMejoras", {"UpgradeSlingshotCoins", "UpgradeCharacterCoins"}},
                      ShopCase{"BotonCartas", "PanelCartas", {"CardShopBuyCoins", "CardShopBuyDiamonds"}},
                      ShopCase{"BotonSkins", "PanelSkins", {"SkinPersonaje0", "SkinHonda0"}}),
    PrintedName());

}  // namespace
