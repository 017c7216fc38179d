#include "menu/templates/ads_template.h"

#include "menu/ads.h"
#include "menu/level_manager.h"
#include "menu/templates/shop_widgets.h"

using namespace ShopWidgets;

ObjectTemplate AdsTemplate(const std::string& rewardID) {
  return ObjectTemplate(kAdsTemplateName, [rewardID](SceneObject& root) {
    root.SetName(kAdsTemplateName);
    root.AddComponent<Ads>().rewardID = rewardID;
  });
}

Button& BuildRewardButton(SceneObject& parent, Vec2 position) {
  Button& boton = Boton(parent, kRewardButtonName, position, {250, 112}, kVerde);
  SceneObject& root = boton.Object();
  AddText(Place(root, "Play", {-90, 2}, {50, 80}), "\u25B6", 44);
  AddText(Place(root, "Monedas", {-10, 0}, {110, 90}), "+" + std::to_string(Ads::kMonedasPorReward), 50);
  AddImage(Place(root, "Icono", {82, 0}, {56, 56}), kBlanco, AssetRegistry::Get().Sprite("moneda"));
  boton.AddListener([] {
    // The instance is read at press time, so the button may be built before the controller exists.
    if (LevelManager::levelManager) LevelManager::levelManager->BotonReward();
  });
  return boton;
}
