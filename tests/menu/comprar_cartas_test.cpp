#include <gtest/gtest.h>

#include "shops_fixture.h"

namespace {

using CardShopTest = ShopsTest;

constexpr const char* kCompra = "ui_2_compra";

TEST_F(CardShopTest, StartsAtTypeOneAndStopsAtTheLastType) {
  Open();
  host.Show(host.cardsWindow);
  const auto& personajes = game->content->contenedorDatos.personajes;
  const int types = static_cast<int>(personajes.size());
  EXPECT_EQ(host.cartas->count, 1);
  EXPECT_FALSE(Usable("CardShopBack"));
  EXPECT_TRUE(Usable("CardShopNext"));
  EXPECT_EQ(host.cartas->imagenPersonaje->Sprite(), personajes[1].spritePersonajesUI);
  EXPECT_EQ(host.cartas->imagenFondoCartaUI->Color(), personajes[1].colorFondoCartaUI);
  EXPECT_EQ(host.cartas->imagenFondoCartaUICirculo->Color(), personajes[1].colorFondoCartaUI);
  EXPECT_EQ(host.cartas->imagenMarcoCartaUI->Color(), personajes[1].colorMarcoCartaUI);
  EXPECT_EQ(host.cartas->imagenMarcoCartaUICirculo->Color(), personajes[1].colorMarcoCartaUI);
  EXPECT_EQ(host.cartas->precioMonedasTexto->String(), std::to_string(Prices(1).preciosComprarCartasCoins));
  EXPECT_EQ(host.cartas->precioDiamantesTexto->String(), std::to_string(Prices(1).preciosComprarCartasDiamantes));
  EXPECT_EQ(host.cartas->textoNivel->String(), "1");

  for (int t = 2; t < types; ++t) Press("CardShopNext");
  EXPECT_EQ(host.cartas->count, types - 1);
  EXPECT_FALSE(Usable("CardShopNext"));
  EXPECT_TRUE(Usable("CardShopBack"));
  EXPECT_EQ(host.cartas->imagenPersonaje->Sprite(), personajes.back().spritePersonajesUI);
  Press("CardShopBack");
  EXPECT_EQ(host.cartas->count, types - 2);
  EXPECT_TRUE(Usable("CardShopNext"));
  // Stepping is silent.
  EXPECT_EQ(Played("ui_0_cartas_siguientes") + Played("ui_1_boton"), 0);
}

TEST_F(CardShopTest, CoinsBuyOneCardAndDiamondsTen) {
  const std::int32_t coins = Prices(1).preciosComprarCartasCoins;
  const std::int32_t diamonds = Prices(1).preciosComprarCartasDiamantes;
  Open([&](DatosManager& p) {
    p.nivel = 3;
    p.cantidadCartas[1] = 4;
    p.coins = 2 * coins;
    p.diamantes = diamonds;
  });
  host.Show(host.cardsWindow);
  EXPECT_EQ(host.cartas->cantidadCartasTexto->String(), "4");
  Press("CardShopBuyCoins");
  EXPECT_EQ(Progress().cantidadCartas[1], 5);
  EXPECT_EQ(Progress().coins, coins);
  EXPECT_EQ(host.cartas->cantidadCartasTexto->String(), "5");
  EXPECT_EQ(host.menu->textoCoins->String(), std::to_string(coins));
  EXPECT_EQ(Stored().cantidadCartas[1], 5);
  EXPECT_EQ(Played(kCompra), 1);

  RunSeconds(0.2f);  // the count's pulse
  Press("CardShopBuyDiamonds");
  EXPECT_EQ(Progress().cantidadCartas[1], 15);
  EXPECT_EQ(Progress().diamantes, 0);
  EXPECT_EQ(Progress().coins, coins);
  EXPECT_EQ(Stored().cantidadCartas[1], 15);
  EXPECT_EQ(Stored().diamantes, 0);
  EXPECT_EQ(host.menu->textoDiamantes->String(), "0");
  EXPECT_EQ(Played(kCompra), 2);
}

TEST_F(CardShopTest, AfterACoinBuyTheDiamondControlWaitsForThePulse) {
  Open([&](DatosManager& p) {
    p.nivel = 3;
    p.coins = 10 * Prices(1).preciosComprarCartasCoins;
    p.diamantes = 100;
  });
  host.Show(host.cardsWindow);
  ASSERT_TRUE(Usable("CardShopBuyDiamonds"));
  const double bought = Time::TimeSinceStart();
  host.cartas->ComprarCartaCoins();
  // The coin control at once, through the upgrades screen; the diamond
  // control when the count's 0.14 s pulse ends.
  EXPECT_TRUE(Usable("CardShopBuyCoins"));
  EXPECT_FALSE(Usable("CardShopBuyDiamonds"));
  rt->RunUntil([&] { return Time::TimeSinceStart() - bought >= 0.13; }, 100);
  EXPECT_FALSE(Usable("CardShopBuyDiamonds"));
  EXPECT_GT(host.cartas->cantidadCartasTexto->Object().LocalScale().x, 1);
  rt->RunFrames(2);
  EXPECT_TRUE(Usable("CardShopBuyDiamonds"));
  EXPECT_FLOAT_EQ(host.cartas->cantidadCartasTexto->Object().LocalScale().x, 1);
}

TEST_F(CardShopTest, BuyingDuringThePulseLeavesTheCountAtRest) {
  Open([&](DatosManager& p) {
    p.nivel = 3;
    p.coins = 10 * Prices(1).preciosComprarCartasCoins;
  });
  host.Show(host.cardsWindow);
  host.cartas->ComprarCartaCoins();
  rt->RunFrames(3);
  host.cartas->ComprarCartaCoins();
  RunSeconds(0.5f);
  EXPECT_EQ(Progress().cantidadCartas[1], 2);
  EXPECT_FLOAT_EQ(host.cartas->cantidadCartasTexto->Object().LocalScale().x, 1);
}

TEST_F(CardShopTest, LockedTypeHidesTheCountAndKeepsBothBuysOff) {
  Open([](DatosManager& p) {
    p.nivel = 2;
    p.coins = p.diamantes = 1'000'000;
  });
  host.Show(host.cardsWindow);
  EXPECT_TRUE(Find("BloqueoCartas").ActiveInHierarchy());
  EXPECT_EQ(host.cartas->textoNivelRequisitos->String(), "Player level 3");
  EXPECT_FALSE(host.cartas->cantidadCartasTexto->Object().ActiveInHierarchy());
  EXPECT_FLOAT_EQ(host.cartas->canvasGroup->Alpha(), 0.7f);
  EXPECT_FALSE(Usable("CardShopBuyCoins"));
  EXPECT_FALSE(Usable("CardShopBuyDiamonds"));
  // The operations refuse a locked type too.
  host.cartas->ComprarCartaCoins();
  host.cartas->ComprarCartaDiamantes();
  EXPECT_EQ(Progress().cantidadCartas[1], 0);
  EXPECT_EQ(Progress().coins, 1'000'000);
  EXPECT_FALSE(Files::Exists(folder / "12122222.json"));
}

TEST_F(CardShopTest, UnaffordableBuyStaysOff) {
  const std::int32_t price = Prices(1).preciosComprarCartasCoins;
  Open([&](DatosManager& p) {
    p.nivel = 3;
    p.coins = price - 1;
  });
  host.Show(host.cardsWindow);
  EXPECT_FALSE(Usable("CardShopBuyCoins"));
  EXPECT_FALSE(Usable("CardShopBuyDiamonds"));
  Press("CardShopBuyCoins");
  EXPECT_EQ(Progress().cantidadCartas[1], 0);
  EXPECT_EQ(Progress().coins, price - 1);
  EXPECT_EQ(Played(kCompra), 0);
}

}  // namespace
