// The bar at the bottom of the menu: the coin and diamond balances, then
// the controls that open the upgrades, the card shop and the skins, and the
// rewarded video's control. It starts off the screen to the left.
#include "menu/level_manager.h"
#include "menu/menu_navigation.h"
#include "menu/templates/ads_template.h"
#include "menu/templates/menu_layout_parts.h"
#include "menu/templates/menu_widgets.h"

namespace MenuLayout {
namespace {

using namespace MenuWidgets;

constexpr Vec2 kCentre{0.5f, 0.5f};

// An icon (pulsed when the balance changes) and its balance, which is
// drawn smaller when it has too many digits for its box.
Text& Balance(SceneObject& dock, const char* name, const char* sprite, float x, RectTransform*& icon) {
  RectTransform& box = Place(dock, name, kCentre, {220, 96}, {x, 0});
  AddImage(box, {0, 0, 0, 0.35f});
  icon = &Place(box.Object(), "Icono", {0, 0.5f}, {72, 72}, {46, 0});
  AddImage(*icon, kBlanco, AssetRegistry::Get().Sprite(sprite)).SetRaycastTarget(false);
  Text& balance = AddText(Place(box.Object(), "Texto", kCentre, {124, 96}, {37, 0}), "0", 52, kBlanco,
                          TextAlign::kMiddleLeft);
  balance.SetShrinkToFit(true);
  return balance;
}

void WindowControl(Context& c, SceneObject& dock, const char* name, const char* caption, float x, SceneObject* window) {
  MenuNavigation* nav = &c.navigation;
  AddButton(dock, name, kCentre, {226, 100}, {x, 0}, kBlanco, caption, 38, SquareShape()).AddListener([nav, window] {
    nav->Open(*window);
  });
}

}  // namespace

void BuildDock(Context& c) {
  RectTransform& dock = Place(c.canvas, "MonedasYDiamantes", {0.5f, 0}, {1420, 130}, {-2400, 88});
  AddImage(dock, kPanel);
  c.menu.monedasYDiamantes = &dock;
  c.menu.textoCoins = &Balance(dock.Object(), "Coins", "moneda", -590, c.menu.imagenCoins);
  c.menu.textoDiamantes = &Balance(dock.Object(), "Diamantes", "diamante", -364, c.menu.imagenDiamante);

  WindowControl(c, dock.Object(), "BotonMejoras", "Upgrades", -133, c.upgrades);
  WindowControl(c, dock.Object(), "BotonCartas", "Cards", 101, c.cards);
  WindowControl(c, dock.Object(), "BotonSkins", "Skins", 335, c.skins);
  // The rewarded video's control: a press calls BotonReward.
  BuildRewardButton(dock.Object(), {579, 0});
}

}  // namespace MenuLayout
