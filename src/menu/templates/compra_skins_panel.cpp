/*
 * Lays out two headed grids in the window and hands them, with the catalogue, to a component on
 * its own top-level object. The grids are left empty here for that component to fill.
 */
#include "menu/templates/compra_skins_panel.h"

#include "menu/compra_skins.h"
#include "menu/templates/shop_widgets.h"

namespace {

using namespace ShopWidgets;

constexpr Vec2 kGrid{1300, 250};

RectTransform& Seccion(SceneObject& panel, const char* titulo, const char* grid, float y) {
  // The heading is centred 160 above the grid's centre. For y 165 it spans 293 to 357, just clear
  // of the grid's top at 290 and inside the content's upper limit of 370.
  AddText(Place(panel, titulo, {0, y + 160}, {kGrid.x, 64}), titulo, 50, kOro);
  RectTransform& rect = Place(panel, grid, {0, y}, kGrid);
  AddImage(rect, kHundido);
  return rect;
}

}  // namespace

CompraSkins& BuildSkinsPanel(Scene& scene, SceneObject& parent, const ContenedorDatos& contenedor) {
  CompraSkins& s = scene.CreateObject("CompraSkins").AddComponent<CompraSkins>();
  s.contenedorDatos = &contenedor;
  SceneObject& panel = Fill(parent, "SkinsPanel").Object();
  s.contendorBotonesSkinsPersonajes = &Seccion(panel, "Character skins", "SkinsPersonajes", 165);
  s.contenedorBotonesSkinsHonda = &Seccion(panel, "Slingshot skins", "SkinsHondas", -185);
  return s;
}
