// The middle of the menu: the map panel (the totals, the two map buttons and
// the map paging controls) and the level panel (back to the maps, the
// heading, the two page controls and the grid of 21 level buttons). The
// buttons themselves are made by the level select (LevelManagerSO::
// IniciarStart) from their templates.
#include "menu/grid_layout.h"
#include "menu/level_manager.h"
#include "menu/level_pages.h"
#include "menu/menu_navigation.h"
#include "menu/templates/menu_layout_parts.h"
#include "menu/templates/menu_widgets.h"

namespace MenuLayout {
namespace {

using namespace MenuWidgets;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kSize{1400, 720};

// An icon and a total beside it, e.g. the star total "3/252".
Text& Total(SceneObject& parent, const char* name, const char* sprite, float x) {
  RectTransform& row = Place(parent, name, {0.5f, 1}, {300, 80}, {x, -40});
  AddImage(row, {0, 0, 0, 0.4f});
  AddImage(Place(row.Object(), "Icono", {0, 0.5f}, {64, 64}, {44, 0}), kBlanco, AssetRegistry::Get().Sprite(sprite))
      .SetRaycastTarget(false);
  Text& total = AddText(Place(row.Object(), "Texto", kCentre, {200, 80}, {36, 0}), "0/0", 48);
  total.SetShrinkToFit(true);
  return total;
}

void BuildMapPanel(Context& c, SceneObject& middle) {
  RectTransform& panel = Fill(middle, "PanelMapas");
  c.navigation.mapPanel = &panel.Object();
  c.menu.textoEstrellasTotales = &Total(panel.Object(), "EstrellasTotales", "estrella", -170);
  c.menu.textoCaramelosTotales = &Total(panel.Object(), "CaramelosTotales", "caramelo", 170);

  RectTransform& mapas = Place(panel.Object(), "MenuMisiones", kCentre, {760, 420}, {0, -50});
  GridLayout& grid = mapas.Object().AddComponent<GridLayout>();
  grid.columns = 2;
  grid.cell = {320, 400};
  grid.spacing = {90, 0};
  c.menu.menuMisionesTransform = &mapas.Object();

  LevelManager* menu = &c.menu;
  Button& atras = AddButton(panel.Object(), "BotonAtras", kCentre, {110, 110}, {-560, -50}, kBlanco, "", 48,
                            AssetRegistry::Get().Sprite("boton_atras"));
  atras.AddListener([menu] { menu->BotonAnteriorYSiguiente(-1); });
  Button& adelante = AddButton(panel.Object(), "BotonAdelante", kCentre, {110, 110}, {560, -50}, kBlanco, "", 48,
                               AssetRegistry::Get().Sprite("boton_siguiente"));
  adelante.AddListener([menu] { menu->BotonAnteriorYSiguiente(1); });
  c.menu.botonAtras = &atras.Object();
  c.menu.botonAdelante = &adelante.Object();
}

void BuildLevelPanel(Context& c, SceneObject& middle) {
  RectTransform& panel = Fill(middle, "PanelNiveles");
  AddImage(panel, kPanel);
  c.navigation.levelPanel = &panel.Object();

  MenuNavigation* nav = &c.navigation;
  AddButton(panel.Object(), "VolverMapas", {0, 1}, {110, 110}, {85, -75}, kBlanco, "", 48,
            AssetRegistry::Get().Sprite("boton_atras"))
      .AddListener([nav] { nav->BackToMaps(); });

  // On an inactive object the pages' creation waits for the panel's first
  // showing, when the level select exists.
  LevelPages& pages = panel.Object().AddComponent<LevelPages>();
  pages.heading = &Label(panel.Object(), "Encabezado", "Map 1", {0.5f, 1}, {400, 110}, {0, -75}, 64, kOro);
  pages.heading->SetShrinkToFit(true);  // what a closed level is told is longer
  const char* names[] = {"Pagina1", "Pagina2"};
  const char* captions[] = {"1-21", "22-42"};
  for (std::size_t i = 0; i < 2; ++i) {
    Button& page = AddButton(panel.Object(), names[i], {1, 1}, {200, 90}, {-350 + 230.f * static_cast<float>(i), -75},
                             kBlanco, captions[i], 48, SquareShape());
    const int from = LevelPages::kPageStarts[i];
    page.AddListener([&pages, from] { pages.ShowPage(from); });
    pages.pageControls[i] = page.Object().GetComponent<Image>();
  }

  RectTransform& grid = Place(panel.Object(), "MenuMisionesBotones", kCentre, {1200, 510}, {0, -60});
  GridLayout& layout = grid.Object().AddComponent<GridLayout>();
  layout.columns = 7;
  layout.cell = {150, 150};
  layout.spacing = {26, 24};
  c.menu.menuMisionesBotones = &grid.Object();
  panel.Object().SetActive(false);
}

}  // namespace

void BuildLevelSelect(Context& c) {
  RectTransform& middle = Place(c.canvas, "NivelRect", kCentre, kSize, {2400, -10});
  c.menu.nivelRect = &middle;
  BuildMapPanel(c, middle.Object());
  BuildLevelPanel(c, middle.Object());
}

}  // namespace MenuLayout
