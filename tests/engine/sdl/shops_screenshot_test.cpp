// The upgrades, the card shop and the skins screen drawn through the real
// OpenGL renderer (SDL's offscreen driver) in the menu's stand-in
// (tests/menu/shops_host.h) on a 1280 x 800 window: each screen's
// controls where the layout puts them, in the colours of their state.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/sdl/frame_pixels.h"
#include "engine/sdl/gl_renderer.h"
#include "match_window.h"
#include "menu/boton_skin.h"
#include "menu/shops_host.h"
#include "platform/material.h"
#include "platform/template_registry.h"
#include "temp_folder.h"

namespace {

using testing_frames::Near;
using testing_frames::Rgb;
using testing_frames::ShadedTint;
using testing_frames::Show;
using testing_frames::ToRgb;

// The pixel shows `c`, also through the shade of a sprite of the art.
bool Tinted(Rgb px, ColorF c) { return ShadedTint(px, ToRgb(c)); }

class ShopsScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetRegistry::Get().Clear();
    TemplateRegistry::Get().Clear();
    Material::ResetAll();
    GameResult loaded = LoadGame(TIRACHINAS_CONTENT_DIR);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    game = std::move(loaded.game);
  }
  void TearDown() override { wr.runtime.reset(); }

  // Opens the stand-in with `progress`, shows `window` and draws a frame.
  const engine::RgbaImage& Open(const std::function<void(DatosManager&)>& progress, SceneObject* ShopsHost::*window) {
    std::string error;
    engine::WindowedOptions options = testing_frames::TestWindowOptions(1280, 800);
    options.dataDir = data.Path();
    wr = engine::MakeWindowedRuntime(options, error);
    EXPECT_TRUE(wr.runtime) << error;
    host.Register(*game);
    wr.runtime->Scenes().LoadNow(ShopsHost::kSceneIndex);
    progress(game->datosSO.datosManager);
    host.Show(host.*window);
    wr.runtime->RunFrames(2);
    const engine::RgbaImage& img = testing_frames::Shoot(wr);
    MatchWindow::Keep(img);
    return img;
  }

  SceneObject& Find(const std::string& name) { return *SceneManager::ActiveScene().Find(name); }
  // A point of a named element, as fractions of its rectangle on the screen.
  Vec2 Inside(const SceneObject& o, float fx, float fy) {
    const auto c = o.GetComponent<RectTransform>()->ScreenCorners();
    return {Lerp(c[0].x, c[2].x, fx), Lerp(c[0].y, c[2].y, fy)};
  }
  Vec2 Inside(const std::string& name, float fx, float fy) { return Inside(Find(name), fx, fy); }
  Rgb At(const engine::RgbaImage& img, Vec2 p) {
    EXPECT_TRUE(p.x >= 0 && p.x < img.width && p.y >= 0 && p.y < img.height) << p.x << ", " << p.y;
    return testing_frames::PixelAt(img, static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // Pixels of a label's strokes in its rectangle: brighter than `than`.
  int Strokes(const engine::RgbaImage& img, const SceneObject& label, int than) {
    int n = 0;
    for (float fx = 0.05f; fx < 0.95f; fx += 0.02f)
      for (float fy = 0.2f; fy < 0.8f; fy += 0.05f) {
        Rgb c = At(img, Inside(label, fx, fy));
        n += c.r + c.g + c.b > 3 * than;
      }
    return n;
  }

  // Every named control lies inside the open window's box.
  void ExpectInside(SceneObject& window, std::initializer_list<const char*> controls) {
    const auto box = window.Find("Ventana")->GetComponent<RectTransform>()->ScreenCorners();
    for (const char* name : controls) {
      const auto c = Find(name).GetComponent<RectTransform>()->ScreenCorners();
      EXPECT_TRUE(c[0].x >= box[0].x && c[0].y >= box[0].y && c[2].x <= box[2].x && c[2].y <= box[2].y) << name;
    }
  }

  TempFolder data;
  std::unique_ptr<LoadedGame> game;
  engine::WindowedRuntime wr;
  ShopsHost host;
};

TEST_F(ShopsScreenshot, UpgradesShowBarsPricesAndTheirControlsState) {
  const engine::RgbaImage& img = Open(
      [](DatosManager& p) {
        p.coins = 700;
        p.diamantes = 40;
        p.nivelHonda = 2;
        p.nivelPersonaje[0] = 4;
      },
      &ShopsHost::upgradesWindow);
  ExpectInside(*host.upgradesWindow, {"UpgradeSlingshotCoins", "UpgradeSlingshotDiamonds", "UpgradeCharacterCoins",
                                      "UpgradeCharacterDiamonds", "UpgradeCharacterBack", "UpgradeCharacterNext",
                                      "HondaUI", "ImagenPersonaje"});
  // The slingshot's power at level 2 of 4: a third of its bar; the
  // character's at 4, full.
  auto bar = [&](const char* card, float f) {
    const auto c = Find(card).Find("Relleno")->GetComponent<RectTransform>()->ScreenCorners();
    return At(img, {Lerp(c[0].x, c[2].x, f), (c[0].y + c[2].y) / 2});
  };
  EXPECT_TRUE(Near(bar("MejoraHonda", 0.2f), ToRgb(ShopWidgets::kOro), 12)) << Show(bar("MejoraHonda", 0.2f));
  EXPECT_TRUE(Near(bar("MejoraHonda", 0.6f), ToRgb(ShopWidgets::kHundido), 12)) << Show(bar("MejoraHonda", 0.6f));
  EXPECT_TRUE(Near(bar("MejoraPersonaje", 0.95f), ToRgb(ShopWidgets::kOro), 12));
  // 1500 coins cannot be paid, 30 diamonds can; the character's controls
  // are off at its top level and read MAX.
  EXPECT_TRUE(Tinted(At(img, Inside("UpgradeSlingshotCoins", 0.97f, 0.5f)), ShopWidgets::kApagado))
      << "UpgradeSlingshotCoins";
  EXPECT_TRUE(Tinted(At(img, Inside("UpgradeSlingshotDiamonds", 0.97f, 0.5f)), ShopWidgets::kAzul))
      << "UpgradeSlingshotDiamonds";
  EXPECT_TRUE(Tinted(At(img, Inside("UpgradeCharacterCoins", 0.97f, 0.5f)), ShopWidgets::kApagado))
      << "UpgradeCharacterCoins";
  EXPECT_EQ(host.mejoras->preciosMejoraPersonajeTextoCoins->String(), "MAX");
  EXPECT_GT(Strokes(img, host.mejoras->precioMejoraPotenciaTextoCoins->Object(), 200), 20)
      << "no price drawn on the slingshot's coin control";
  EXPECT_GT(Strokes(img, host.mejoras->preciosMejoraPersonajeTextoCoins->Object(), 200), 20) << "no MAX drawn";
  // The back control is off at type 0; forward is green.
  EXPECT_TRUE(Tinted(At(img, Inside("UpgradeCharacterBack", 0.5f, 0.15f)), ShopWidgets::kApagado))
      << "UpgradeCharacterBack";
  EXPECT_TRUE(Tinted(At(img, Inside("UpgradeCharacterNext", 0.5f, 0.15f)), ShopWidgets::kVerde))
      << "UpgradeCharacterNext";
  // Type 0's red portrait, the slingshot's brown stem.
  const Rgb face = At(img, Inside("ImagenPersonaje", 0.3f, 0.45f));
  EXPECT_GT(face.r, face.g + 80) << Show(face);
  const Rgb stem = At(img, Inside("HondaUI", 0.5f, 0.2f));
  EXPECT_GT(stem.r, stem.b + 40) << Show(stem);
}

TEST_F(ShopsScreenshot, CardShopShowsTheTypesCardAndWhatCanBeBought) {
  const engine::RgbaImage& img = Open(
      [](DatosManager& p) {
        p.coins = 700;
        p.nivel = 3;
        p.cantidadCartas[1] = 12;
      },
      &ShopsHost::cardsWindow);
  ExpectInside(*host.cardsWindow,
               {"CardShopBack", "CardShopNext", "CardShopBuyCoins", "CardShopBuyDiamonds", "Carta", "NivelJugador"});
  const Personajes& tipo = game->content->contenedorDatos.personajes[1];
  const Rgb face = At(img, Inside("Carta", 0.12f, 0.15f));
  EXPECT_TRUE(Tinted(face, tipo.colorFondoCartaUI)) << Show(face);
  const Rgb frame = At(img, Inside("Carta", 0.5f, 0.04f));
  EXPECT_TRUE(Near(frame, ToRgb(tipo.colorMarcoCartaUI), 40)) << Show(frame);
  // The count in dark ink on the card.
  int ink = 0;
  for (float fx = 0.3f; fx < 0.7f; fx += 0.01f)
    for (float fy = 0.25f; fy < 0.75f; fy += 0.05f) {
      Rgb c = At(img, Inside("CantidadCartas", fx, fy));
      ink += c.r + c.g + c.b < 3 * 80;
    }
  EXPECT_GT(ink, 30) << "no count drawn";
  // 80 coins can be paid, 5 diamonds cannot.
  EXPECT_TRUE(Tinted(At(img, Inside("CardShopBuyCoins", 0.98f, 0.9f)), ShopWidgets::kNaranja)) << "CardShopBuyCoins";
  EXPECT_TRUE(Tinted(At(img, Inside("CardShopBuyDiamonds", 0.98f, 0.9f)), ShopWidgets::kApagado))
      << "CardShopBuyDiamonds";
  EXPECT_TRUE(Tinted(At(img, Inside("CardShopBack", 0.5f, 0.15f)), ShopWidgets::kApagado)) << "CardShopBack";
  EXPECT_TRUE(Tinted(At(img, Inside("CardShopNext", 0.5f, 0.15f)), ShopWidgets::kVerde)) << "CardShopNext";
  EXPECT_GT(Strokes(img, host.cartas->textoNivel->Object(), 150), 5) << "no player level drawn";

  // Type 2 needs level 7: the card goes dark behind the padlock and both
  // buys are off.
  host.cartas->AtrasYAdelante(1);
  wr.runtime->RunFrame();
  const engine::RgbaImage& locked = testing_frames::Shoot(wr);
  const Rgb veil = At(locked, Inside("Carta", 0.12f, 0.15f));
  EXPECT_LT(veil.r + veil.g + veil.b, 3 * 70) << Show(veil);
  // The padlock's light shackle over the veil.
  const Rgb shackle = At(locked, Inside(*Find("BloqueoCartas").Find("Candado"), 0.5f, 0.93f));
  EXPECT_GT(shackle.r + shackle.g + shackle.b, 3 * 150) << Show(shackle);
  EXPECT_GT(Strokes(locked, host.cartas->textoNivelRequisitos->Object(), 150), 10) << "no requirement drawn";
  EXPECT_TRUE(Tinted(At(locked, Inside("CardShopBuyCoins", 0.98f, 0.9f)), ShopWidgets::kApagado)) << "CardShopBuyCoins";
}

TEST_F(ShopsScreenshot, SkinsStandInTwoRowsOfLightButtons) {
  const engine::RgbaImage& img = Open([](DatosManager&) {}, &ShopsHost::skinsWindow);
  const ContenedorDatos& c = game->content->contenedorDatos;
  ExpectInside(*host.skinsWindow, {"SkinsPersonajes", "SkinsHondas"});
  auto check = [&](const char* prefix, std::size_t count, const char* grid) {
    const auto g = Find(grid).GetComponent<RectTransform>()->ScreenCorners();
    for (std::size_t i = 0; i < count; ++i) {
      const std::string name = prefix + std::to_string(i);
      const Vec2 corner = Inside(name, 0.06f, 0.06f);
      EXPECT_TRUE(corner.x > g[0].x && corner.x < g[2].x && corner.y > g[0].y && corner.y < g[2].y) << name;
      const Rgb box = At(img, corner);
      EXPECT_GT(box.r + box.g + box.b, 3 * 200) << name << ": " << Show(box);
      // The skin's picture is drawn over the middle of its button.
      int painted = 0, samples = 0;
      for (float fx = 0.2f; fx < 0.8f; fx += 0.05f)
        for (float fy = 0.2f; fy < 0.8f; fy += 0.05f, ++samples)
          painted += !Near(At(img, Inside(name, fx, fy)), box, 30);
      EXPECT_GT(painted, samples / 10) << name << " shows no picture";
    }
  };
  check("SkinPersonaje", c.skinsPersonajesSprites.size(), "SkinsPersonajes");
  check("SkinHonda", c.skinHondas.size(), "SkinsHondas");
}

}  // namespace
