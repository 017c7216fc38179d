// A rewarded video watched from the menu's bottom bar: its coins reach the
// balance, and the shops' buy controls follow the new balance at once.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "platform/ui.h"

namespace {

class MenuRewardTest : public MenuTest {};

TEST_F(MenuRewardTest, AVideosCoinsMakeAnUpgradeWithinReachUsable) {
  Start();
  DatosManager& progress = game_->datosSO.datosManager;
  const int price = game_->datosSO.preciosMejorasHonda.preciosMejorasHondaCoins[0];
  // 30 coins short of the slingshot's first step, and the controls still
  // showing what the menu opened with.
  progress.coins = price - 30;
  const Button& upgrade = *Find("UpgradeSlingshotCoins")->GetComponent<Button>();
  ASSERT_FALSE(upgrade.Interactable());

  Tap("BotonMejoras");
  Tap("RewardVideo");
  RunSeconds(4);  // the scripted video plays 3 s, then pays
  EXPECT_EQ(progress.coins, price + 20);
  EXPECT_EQ(Menu().textoCoins->String(), std::to_string(price + 20));
  EXPECT_TRUE(upgrade.Interactable());
  Tap("UpgradeSlingshotCoins");
  EXPECT_EQ(progress.nivelHonda, 2);
  EXPECT_EQ(progress.coins, 20);
}

}  // namespace
