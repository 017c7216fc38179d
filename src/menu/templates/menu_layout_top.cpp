// The top of the menu: the title, the control that quits and the one that
// opens the settings. Each starts off the screen, where the entrance
// animation brings it in from.
#include "menu/level_manager.h"
#include "menu/menu_navigation.h"
#include "menu/templates/menu_layout_parts.h"
#include "menu/templates/menu_widgets.h"
#include "platform/time.h"

namespace MenuLayout {

using namespace MenuWidgets;

void BuildTopBar(Context& c) {
  RectTransform& titulo = Place(c.canvas, "Titulo", {0.5f, 1}, {730, 140}, {0, 200});
  AddImage(titulo, kBlanco, AssetRegistry::Get().Sprite("titulo")).SetRaycastTarget(false);
  c.menu.titulo = &titulo;

  LevelManager* menu = &c.menu;
  Button& salir = AddButton(c.canvas, "Salir", {0, 1}, {110, 110}, {-150, -75}, kRojo, "\u2715", 60, RoundShape());
  salir.AddListener([menu] { menu->BotoneSalir(); });
  c.menu.salir = salir.Object().GetComponent<RectTransform>();
  salir.Object().SetActive(Application::CanQuit());

  Button& ajustes = AddButton(c.canvas, "MusicaYSonido", {1, 1}, {110, 110}, {150, -75}, kBlanco, "", 48,
                              AssetRegistry::Get().Sprite("musica_on"));
  MenuNavigation* nav = &c.navigation;
  SceneObject* window = c.settings;
  ajustes.AddListener([nav, window] { nav->Toggle(*window); });
  c.menu.musicaYsonido = ajustes.Object().GetComponent<RectTransform>();
  c.navigation.settingsControl = &ajustes.Object();
}

}  // namespace MenuLayout
