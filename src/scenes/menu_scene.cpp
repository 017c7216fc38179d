#include "scenes/menu_scene.h"

#include "menu/level_manager.h"
#include "menu/menu_navigation.h"
#include "menu/scene_music.h"
#include "menu/templates/menu_backdrop.h"
#include "menu/templates/menu_layout.h"
#include "platform/scene.h"
#include "scenes/game_setup.h"

void BuildMenuScene(Scene& scene, LoadedGame& game) {
  BuildMenuBackdrop(scene);
  // The canvas comes before the controller in the layout, so that every
  // widget exists when the controller's creation step runs; the controller
  // is made before the canvas is filled, which wires it.
  SceneObject& canvas = scene.CreateObject("Canvas");
  SceneObject& controller = scene.CreateObject("LevelManager");
  LevelManager& menu = controller.AddComponent<LevelManager>();
  MenuNavigation& navigation = controller.AddComponent<MenuNavigation>();
  menu.contenedorInformacion = &game.content->contenedorDatos;
  menu.levelManagerSO = &game.levelManagerSO;
  menu.audioManagerSO = &game.audioManagerSO;
  menu.configuracionSo = &game.configuracionSo;
  BuildMenuCanvas(canvas, menu, navigation);
  controller.AddComponent<SceneMusic>(AssetRegistry::Get().Clip(kMenuMusic));
}
