// A stand-in for the menu scene around the shop screens, as the menu lays
// them out: the persistent components (Datos on the game's progress asset,
// the audio player, Ads on the authored unit), the menu controller with its
// two balances, and under a 1920 x 1080 canvas fitted to the screen's height
// the bottom bar (balances and the reward control) and three windows of
// 1400 x 860 whose 1400 x 740 content holds the card shop, the upgrades and
// the skins. Only the window given to Show is open.
//
// Build it as a scene's layout (ShopsHost::Register), so that the whole tree
// exists before any component starts; the player's files are read from the
// data folder the caller set.
#pragma once

#include "data/datos.h"
#include "menu/ads.h"
#include "menu/compra_skins.h"
#include "menu/comprar_cartas.h"
#include "menu/level_manager.h"
#include "menu/sistema_mejoras.h"
#include "menu/templates/ads_template.h"
#include "menu/templates/audio_manager_template.h"
#include "menu/templates/compra_skins_panel.h"
#include "menu/templates/comprar_cartas_panel.h"
#include "menu/templates/shop_widgets.h"
#include "menu/templates/sistema_mejoras_panel.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/game_setup.h"

struct ShopsHost {
  SceneObject* upgradesWindow = nullptr;
  SceneObject* cardsWindow = nullptr;
  SceneObject* skinsWindow = nullptr;
  SistemaMejoras* mejoras = nullptr;
  ComprarCartas* cartas = nullptr;
  CompraSkins* skins = nullptr;
  LevelManager* menu = nullptr;

  static constexpr int kSceneIndex = 0;

  // Registers the stand-in as build index 0 of the current runtime.
  void Register(LoadedGame& game) {
    SceneManager::Register(kSceneIndex, "Menu", [this, &game](Scene& scene) { Build(scene, game); });
  }

  void Show(SceneObject* window) {
    for (SceneObject* w : {upgradesWindow, cardsWindow, skinsWindow}) w->SetActive(w == window);
  }

 private:
  void Build(Scene& scene, LoadedGame& game) {
    using namespace ShopWidgets;
    scene.CreateObject("Datos").AddComponent<Datos>(&game.datosSO);
    AudioManagerTemplate(&game.audioManagerSO).Instantiate(scene);
    AdsTemplate(game.rewardID).Instantiate(scene);

    SceneObject& root = scene.CreateObject("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetReferenceResolution({1920, 1080});
    canvas.SetMatchWidthOrHeight(1);
    AddImage(canvas, {0.35f, 0.62f, 0.86f, 1});

    menu = &root.AddComponent<LevelManager>();
    RectTransform& dock = Place(root, "MonedasYDiamantes", {0, 80}, {1000, 120}, {0.5f, 0});
    AddImage(dock, {0.08f, 0.13f, 0.27f, 0.92f});
    menu->imagenCoins = &Place(dock.Object(), "IconoCoins", {-420, 0}, {72, 72});
    AddImage(*menu->imagenCoins, kBlanco, AssetRegistry::Get().Sprite("moneda"));
    menu->textoCoins = &AddText(Place(dock.Object(), "TextoCoins", {-280, 0}, {200, 90}), "0", 52);
    menu->imagenDiamante = &Place(dock.Object(), "IconoDiamantes", {-120, 0}, {72, 72});
    AddImage(*menu->imagenDiamante, kBlanco, AssetRegistry::Get().Sprite("diamante"));
    menu->textoDiamantes = &AddText(Place(dock.Object(), "TextoDiamantes", {20, 0}, {200, 90}), "0", 52);
    BuildRewardButton(dock.Object(), {330, 0});

    const ContenedorDatos& contenedor = game.content->contenedorDatos;
    cardsWindow = &Window(root, "PanelCartas");
    cartas = &BuildCardShopPanel(scene, *cardsWindow->Find("Contenido"), contenedor);
    upgradesWindow = &Window(root, "PanelMejoras");
    mejoras = &BuildUpgradesPanel(scene, *upgradesWindow->Find("Contenido"), contenedor, cartas);
    skinsWindow = &Window(root, "PanelSkins");
    skins = &BuildSkinsPanel(scene, *skinsWindow->Find("Contenido"), contenedor);
    Show(nullptr);
  }

  // A window as the menu draws one: a gold border, the box, a title row of
  // 120 and the content below it.
  static SceneObject& Window(SceneObject& canvas, const char* name) {
    using namespace ShopWidgets;
    RectTransform& border = Place(canvas, name, {0, 40}, {1416, 876});
    AddImage(border, kOro);
    RectTransform& box = Place(border.Object(), "Ventana", {0, 0}, {1400, 860});
    AddImage(box, {0.08f, 0.13f, 0.27f, 1});
    Place(box.Object(), "Contenido", {0, -60}, {1400, 740});
    return border.Object();
  }
};
