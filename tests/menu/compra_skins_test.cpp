#include <gtest/gtest.h>

#include <vector>

#include "data/skins.h"
#include "menu/boton_skin.h"
#include "platform/settings.h"
#include "shops_fixture.h"

namespace {

using SkinsTest = ShopsTest;

class SkinsGridTest : public ShopsTest {
 protected:
  // Three character skins and two slingshot skins, each its own picture.
  void SetUp() override {
    ShopsTest::SetUp();
    ContenedorDatos& c = game->content->contenedorDatos;
    const AssetRegistry& a = AssetRegistry::Get();
    c.skinsPersonajesSprites = {
        {a.Sprite("skin_gorro"), {}}, {a.Sprite("skin_gafas"), {}}, {a.Sprite("skin_corona"), {}}};
    c.skinHondas = {{a.Sprite("honda_metal"), {}, {}}, {a.Sprite("honda_dorada"), {}, {}}};
  }

  std::vector<BotonSkin*> Buttons(const char* grid) {
    std::vector<BotonSkin*> out;
    for (SceneObject* child : Find(grid).Children())
      if (auto* b = child->GetComponent<BotonSkin>()) out.push_back(b);
    return out;
  }
};

TEST_F(SkinsGridTest, ThreeAndTwoSkinsMakeFiveButtonsNumberedFromTheirTemplates) {
  Open();
  const std::vector<BotonSkin*> personajes = Buttons("SkinsPersonajes");
  const std::vector<BotonSkin*> hondas = Buttons("SkinsHondas");
  ASSERT_EQ(personajes.size(), 3u);
  ASSERT_EQ(hondas.size(), 2u);
  const ContenedorDatos& c = game->content->contenedorDatos;
  for (int i = 0; i < 3; ++i) {
    const BotonSkin& b = *personajes[static_cast<std::size_t>(i)];
    EXPECT_EQ(b.Object().Name(), "SkinPersonaje" + std::to_string(i));
    EXPECT_EQ(b.imagenSkin->Sprite(), c.skinsPersonajesSprites[static_cast<std::size_t>(i)].spriteSkinPersonajeUI);
    EXPECT_EQ(b.tipoSkin, i);
    // Nothing stored yet: the first skin is the chosen one.
    EXPECT_EQ(b.imagenSeleccionado->ActiveSelf(), i == 0);
  }
  for (int i = 0; i < 2; ++i) {
    const BotonSkin& b = *hondas[static_cast<std::size_t>(i)];
    EXPECT_EQ(b.Object().Name(), "SkinHonda" + std::to_string(i));
    EXPECT_EQ(b.imagenSkin->Sprite(), c.skinHondas[static_cast<std::size_t>(i)].spriteSkinHondaUI);
    EXPECT_EQ(b.tipoSkin, 100 + i);
    // A tall slingshot stays tall: its picture keeps the art's proportions.
    const Vec2 size = b.imagenSkin->Rect()->SizeDelta();
    EXPECT_NEAR(size.y / size.x, 3, 0.01f);
  }
  EXPECT_EQ(CompraSkins::compraSkins, host.skins);
}

TEST_F(SkinsGridTest, ButtonsStandInOneCentredRowInsideTheirGrid) {
  Open();
  host.Show(host.skinsWindow);
  for (const char* grid : {"SkinsPersonajes", "SkinsHondas"}) {
    const auto g = Find(grid).GetComponent<RectTransform>()->ScreenCorners();
    std::vector<BotonSkin*> buttons = Buttons(grid);
    float left = 1e9f, right = -1e9f, lastRight = -1e9f;
    for (BotonSkin* b : buttons) {
      const auto r = b->Object().GetComponent<RectTransform>()->ScreenCorners();
      EXPECT_GE(r[0].x, g[0].x);
      EXPECT_LE(r[2].x, g[2].x);
      EXPECT_GE(r[0].y, g[0].y);
      EXPECT_LE(r[2].y, g[2].y);
      EXPECT_GT(r[0].x, lastRight) << "buttons overlap in " << grid;
      EXPECT_NEAR(r[0].y + r[2].y, g[0].y + g[2].y, 2) << "not centred upright in " << grid;
      lastRight = r[2].x;
      left = std::min(left, r[0].x);
      right = std::max(right, r[2].x);
    }
    EXPECT_NEAR((left + right) / 2, (g[0].x + g[2].x) / 2, 1) << grid;
  }
}

// The marks shown: one per kind, on the button of the skin chosen.
std::vector<std::string> Marked() {
  std::vector<std::string> out;
  for (const auto* list : {&CompraSkins::compraSkins->botonesPersonajes, &CompraSkins::compraSkins->botonesHonda})
    for (const BotonSkin* b : *list)
      if (b->imagenSeleccionado->ActiveSelf()) out.push_back(b->Object().Name());
  return out;
}

TEST_F(SkinsGridTest, PressingASkinChoosesItStoresItAndMovesItsMark) {
  Open();
  host.Show(host.skinsWindow);
  EXPECT_EQ(Marked(), (std::vector<std::string>{"SkinPersonaje0", "SkinHonda0"}));
  EXPECT_FALSE(Settings::HasKey(SkinsElegidas::kClavePersonaje));

  Press("SkinPersonaje2");
  EXPECT_EQ(Marked(), (std::vector<std::string>{"SkinPersonaje2", "SkinHonda0"}));
  EXPECT_EQ(Settings::GetFloat(SkinsElegidas::kClavePersonaje), 2);
  EXPECT_FALSE(Settings::HasKey(SkinsElegidas::kClaveHonda));
  // The press answers at once: the button swells.
  EXPECT_GT(Find("SkinPersonaje2").LocalScale().x, 1);

  Press("SkinHonda1");
  Press("SkinPersonaje1");
  EXPECT_EQ(Marked(), (std::vector<std::string>{"SkinPersonaje1", "SkinHonda1"}));
  const ContenedorDatos& c = game->content->contenedorDatos;
  EXPECT_EQ(SkinsElegidas::Personaje(c), 1);
  EXPECT_EQ(SkinsElegidas::Honda(c), 1);
  RunSeconds(0.5f);
  EXPECT_EQ(Find("SkinPersonaje1").LocalScale().x, 1) << "the swell settles";

  // The choice is kept: a new visit to the menu marks it again.
  rt->Scenes().LoadNow(ShopsHost::kSceneIndex);
  rt->RunFrame();
  EXPECT_EQ(Marked(), (std::vector<std::string>{"SkinPersonaje1", "SkinHonda1"}));
}

// What is stored reads as a skin of the catalogue, or as the first one.
TEST_F(SkinsGridTest, AStoredChoiceTheCatalogueCannotShowIsTheFirstSkin) {
  const ContenedorDatos& c = game->content->contenedorDatos;
  struct Case {
    float stored;
    int personaje;
  } cases[] = {{0, 0}, {2, 2}, {1.5f, 0}, {-1, 0}, {3, 0}, {1e9f, 0}};
  for (const Case& k : cases) {
    Settings::SetFloat(SkinsElegidas::kClavePersonaje, k.stored);
    EXPECT_EQ(SkinsElegidas::Personaje(c), k.personaje) << k.stored;
  }
  Settings::DeleteKey(SkinsElegidas::kClavePersonaje);
  EXPECT_EQ(SkinsElegidas::Personaje(c), 0);
  Settings::SetFloat(SkinsElegidas::kClaveHonda, 1);
  EXPECT_EQ(SkinsElegidas::Honda(c), 1);
  Settings::SetFloat(SkinsElegidas::kClaveHonda, 2);
  EXPECT_EQ(SkinsElegidas::Honda(c), 0) << "two slingshot skins";
}

TEST_F(SkinsTest, EnteringTheMenuAgainMakesTheButtonsAgain) {
  Open();
  const std::size_t skins = game->content->contenedorDatos.skinsPersonajesSprites.size();
  EXPECT_EQ(Find("SkinsPersonajes").ChildCount(), static_cast<int>(skins));
  rt->Scenes().LoadNow(ShopsHost::kSceneIndex);
  rt->RunFrame();
  EXPECT_EQ(Find("SkinsPersonajes").ChildCount(), static_cast<int>(skins));
  EXPECT_NE(Find("SkinPersonaje0").GetComponent<BotonSkin>(), nullptr);
}

}  // namespace
