#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "shops_fixture.h"

namespace {

using UpgradesTest = ShopsTest;

constexpr const char* kCompra = "ui_2_compra";

Image& Bar(SceneObject& card) { return *card.Find("Relleno")->GetComponent<Image>(); }

TEST_F(UpgradesTest, TopLevelShowsFullBarsAndMaxWithEveryBuyOff) {
  Open([](DatosManager& p) {
    p.nivelHonda = 4;
    p.nivelPersonaje[0] = 4;
    p.coins = p.diamantes = 1'000'000;
  });
  EXPECT_FLOAT_EQ(Bar(Find("MejoraHonda")).FillAmount(), 1);
  EXPECT_EQ(host.mejoras->precioMejoraPotenciaTextoCoins->String(), "Max");
  EXPECT_EQ(host.mejoras->precioMejoraPotenciaTextoDiamantes->String(), "Max");
  EXPECT_FLOAT_EQ(Bar(Find("MejoraPersonaje")).FillAmount(), 1);
  EXPECT_EQ(host.mejoras->preciosMejoraPersonajeTextoCoins->String(), "MAX");
  EXPECT_EQ(host.mejoras->preciosMejoraPersonajeTextoDiamantes->String(), "MAX");
  for (const char* name :
       {"UpgradeSlingshotCoins", "UpgradeSlingshotDiamonds", "UpgradeCharacterCoins", "UpgradeCharacterDiamonds"})
    EXPECT_FALSE(Usable(name)) << name;

  host.Show(host.upgradesWindow);
  Press("UpgradeSlingshotCoins");
  Press("UpgradeCharacterDiamonds");
  EXPECT_EQ(Progress().nivelHonda, 4);
  EXPECT_EQ(Progress().coins, 1'000'000);
  EXPECT_EQ(Progress().diamantes, 1'000'000);
  EXPECT_EQ(Played(kCompra), 0);
}

// One buy control with the balance it spends and the level it raises.
struct Step {
  const char* control;
  std::int32_t DatosManager::*balance;
  bool slingshot;
  bool diamonds;
};

void PrintTo(const Step& s, std::ostream* os) { *os << s.control; }

class UpgradeStepTest : public ShopsTest, public ::testing::WithParamInterface<Step> {
 protected:
  std::int32_t Price(int nivel) {
    const Step& s = GetParam();
    const auto& table = s.slingshot ? (s.diamonds ? SlingshotPrices().preciosMejorasHondaDiamantes
                                                  : SlingshotPrices().preciosMejorasHondaCoins)
                                    : (s.diamonds ? Prices(0).preciosMejoraPersonajeDiamantes
                                                  : Prices(0).preciosMejoraPersonajeCoins);
    return table[static_cast<std::size_t>(nivel - 1)];
  }
  std::int32_t Level(const DatosManager& p) { return GetParam().slingshot ? p.nivelHonda : p.nivelPersonaje[0]; }
};

TEST_P(UpgradeStepTest, ExactlyThePriceBuysAndLeavesNothing) {
  const Step& s = GetParam();
  const std::int32_t price = Price(2);
  Open([&](DatosManager& p) {
    p.nivelHonda = 2;
    p.nivelPersonaje[0] = 2;
    p.*s.balance = price;
  });
  host.Show(host.upgradesWindow);
  ASSERT_TRUE(Usable(s.control));
  Press(s.control);

  EXPECT_EQ(Progress().*s.balance, 0);
  EXPECT_EQ(Level(Progress()), 3);
  EXPECT_EQ(Played(kCompra), 1);
  // Written at once, and the menu shows the balance spent.
  const DatosManager stored = Stored();
  EXPECT_EQ(stored.*s.balance, 0);
  EXPECT_EQ(Level(stored), 3);
  EXPECT_EQ((s.diamonds ? host.menu->textoDiamantes : host.menu->textoCoins)->String(), "0");
  // The next step's price is shown and cannot be paid.
  Text& price3 = *Find(s.control).Find("Precio")->GetComponent<Text>();
  EXPECT_EQ(price3.String(), std::to_string(Price(3)));
  EXPECT_FALSE(Usable(s.control));
}

TEST_P(UpgradeStepTest, OneLessThanThePriceChangesNothing) {
  const Step& s = GetParam();
  const std::int32_t price = Price(1);
  Open([&](DatosManager& p) { p.*s.balance = price - 1; });
  host.Show(host.upgradesWindow);
  EXPECT_FALSE(Usable(s.control));
  Press(s.control);
  EXPECT_EQ(Progress().*s.balance, price - 1);
  EXPECT_EQ(Level(Progress()), 1);
  EXPECT_EQ(Played(kCompra), 0);
  EXPECT_FALSE(Files::Exists(folder / "12122222.json"));
}

INSTANTIATE_TEST_SUITE_P(EveryBuy, UpgradeStepTest,
                         ::testing::Values(Step{"UpgradeSlingshotCoins", &DatosManager::coins, true, false},
                                           Step{"UpgradeSlingshotDiamonds", &DatosManager::diamantes, true, true},
                                           Step{"UpgradeCharacterCoins", &DatosManager::coins, false, false},
                                           Step{"UpgradeCharacterDiamonds", &DatosManager::diamantes, false, true}),
                         PrintedName());

TEST_F(UpgradesTest, LockedTypeShowsItsRequirementAndKeepsItsBuysOff) {
  Open([](DatosManager& p) {
    p.nivel = 6;
    p.coins = p.diamantes = 1'000'000;
  });
  host.Show(host.upgradesWindow);
  EXPECT_FALSE(Find("BloqueoMejora").ActiveSelf());
  EXPECT_FLOAT_EQ(host.mejoras->canvasGroup->Alpha(), 1);
  Press("UpgradeCharacterNext");  // type 1 needs level 3
  EXPECT_TRUE(Usable("UpgradeCharacterCoins"));
  Press("UpgradeCharacterNext");  // type 2 needs level 7

  EXPECT_EQ(host.mejoras->numeroMejora, 2);
  EXPECT_TRUE(Find("BloqueoMejora").ActiveInHierarchy());
  EXPECT_EQ(host.mejoras->textoNivelRequisito->String(), "Player level 7");
  EXPECT_FLOAT_EQ(host.mejoras->canvasGroup->Alpha(), 0.7f);
  EXPECT_FALSE(Usable("UpgradeCharacterCoins"));
  EXPECT_FALSE(Usable("UpgradeCharacterDiamonds"));
  // The picture is the type's; the slingshot is not locked by it.
  EXPECT_EQ(host.mejoras->imagePersonajeMejora->Sprite(),
            game->content->contenedorDatos.personajes[2].spritePersonajesUI);
  EXPECT_TRUE(Usable("UpgradeSlingshotCoins"));
  Press("UpgradeCharacterCoins");
  EXPECT_EQ(Progress().nivelPersonaje[2], 1);
  EXPECT_EQ(Progress().coins, 1'000'000);

  Press("UpgradeCharacterBack");
  EXPECT_FALSE(Find("BloqueoMejora").ActiveSelf());
  EXPECT_FLOAT_EQ(host.mejoras->canvasGroup->Alpha(), 1);
}

TEST_F(UpgradesTest, SteppingStopsAtBothEndsWithItsSounds) {
  Open();
  host.Show(host.upgradesWindow);
  const int types = static_cast<int>(game->content->contenedorDatos.personajes.size());
  EXPECT_FALSE(Usable("UpgradeCharacterBack"));
  host.mejoras->AtrasMejoraPersonaje();
  EXPECT_EQ(host.mejoras->numeroMejora, 0);
  EXPECT_EQ(Played("ui_0_cartas_siguientes"), 0);

  for (int t = 1; t < types; ++t) Press("UpgradeCharacterNext");
  EXPECT_EQ(host.mejoras->numeroMejora, types - 1);
  EXPECT_EQ(Played("ui_1_boton"), types - 1);
  EXPECT_FALSE(Usable("UpgradeCharacterNext"));
  EXPECT_TRUE(Usable("UpgradeCharacterBack"));
  host.mejoras->AdelanteMejoraPersonaje();
  EXPECT_EQ(host.mejoras->numeroMejora, types - 1);
  EXPECT_EQ(Played("ui_1_boton"), types - 1);

  Press("UpgradeCharacterBack");
  EXPECT_EQ(host.mejoras->numeroMejora, types - 2);
  EXPECT_TRUE(Usable("UpgradeCharacterNext"));
  EXPECT_EQ(Played("ui_0_cartas_siguientes"), 1);
}

TEST_F(UpgradesTest, CoinUpgradeRefreshesTheCardShopsCoinControl) {
  // Exactly the first character step: the shop's card (80 coins) is
  // affordable until the upgrade spends everything.
  const std::int32_t upgrade = Prices(0).preciosMejoraPersonajeCoins[0];
  ASSERT_GE(upgrade, Prices(1).preciosComprarCartasCoins);
  Open([&](DatosManager& p) {
    p.nivel = 3;
    p.coins = upgrade;
  });
  // The shop's window is closed: its control is only switched.
  EXPECT_TRUE(host.cartas->botonComprarConCoins->Interactable());
  host.Show(host.upgradesWindow);
  Press("UpgradeCharacterCoins");
  EXPECT_EQ(Progress().coins, 0);
  EXPECT_FALSE(host.cartas->botonComprarConCoins->Interactable());
}

TEST_F(UpgradesTest, PicturesPulseWithoutEnd) {
  Open();
  SceneObject& honda = host.mejoras->hondaUI->Object();
  SceneObject& personaje = host.mejoras->imagePersonajeMejora->Object();
  RunSeconds(1);
  EXPECT_NEAR(honda.LocalScale().x, 1.1f, 0.01f);
  EXPECT_NEAR(personaje.LocalScale().y, 1.1f, 0.01f);
  RunSeconds(1);
  EXPECT_NEAR(honda.LocalScale().x, 1, 0.01f);
  RunSeconds(19);
  EXPECT_NEAR(personaje.LocalScale().x, 1.1f, 0.01f);
}

}  // namespace
