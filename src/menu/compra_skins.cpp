/*
 * Fills the two skin grids on the first frame. For each catalogue skin a button is instantiated
 * under its grid, given its sprite and number, and collected; the whole batch is then positioned
 * at once. The catalogue and both grids are dereferenced without a test, so they must be set by
 * then.
 */
#include "menu/compra_skins.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/contenedor_datos.h"
#include "menu/boton_skin.h"
#include "menu/templates/boton_skin_template.h"
#include "menu/templates/shop_widgets.h"
#include "platform/ui.h"

namespace {

constexpr float kHueco = 36;  // between two buttons of a grid, both ways

// Rows of equal cells centred in the grid, filled left to right and top to
// bottom; the cell is the size of the first button.
void Colocar(RectTransform& grid, const std::vector<RectTransform*>& botones) {
  if (botones.empty()) return;
  const Vec2 celda = botones.front()->SizeDelta();
  const Vec2 area = grid.Size();
  // n cells need only n - 1 gaps, so one gap is added to the width before dividing. Width 1000
  // with cells of 200 gives 1036 / 236, so 4 a row. The minimum of 1 covers a grid narrower than a
  // cell and keeps the divisions below valid.
  const int porFila = std::max(1, static_cast<int>((area.x + kHueco) / (celda.x + kHueco)));
  const int total = static_cast<int>(botones.size());
  // Rounds up: 10 buttons at 4 a row make 13 / 4 = 3 rows.
  const int filas = (total + porFila - 1) / porFila;
  for (int i = 0; i < total; ++i) {
    const int fila = i / porFila;
    // A short last row is centred on its own count: the third row of those 10 holds 2 buttons,
    // half a step either side of the middle.
    const int enFila = std::min(porFila, total - fila * porFila);
    const float x = (static_cast<float>(i % porFila) - static_cast<float>(enFila - 1) / 2) * (celda.x + kHueco);
    const float y = (static_cast<float>(filas - 1) / 2 - static_cast<float>(fila)) * (celda.y + kHueco);
    RectTransform& b = *botones[static_cast<std::size_t>(i)];
    b.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    b.SetAnchoredPosition({x, y});
  }
}

// One button per skin from template `slot`, numbered from the template's
// own tipoSkin.
template <class Skin, class Sprite>
void CrearBotones(const ContenedorDatos& datos, int slot, const std::vector<Skin>& skins, Sprite sprite,
                  RectTransform& grid, const std::string& nombre) {
  const ObjectTemplate& plantilla = datos.prefaps[static_cast<std::size_t>(slot)].Get();
  std::vector<RectTransform*> botones;
  for (std::size_t i = 0; i < skins.size(); ++i) {
    SceneObject& objeto = plantilla.Instantiate(grid.Object().GetScene(), &grid.Object());
    objeto.SetName(nombre + std::to_string(i));
    BotonSkin& boton = *objeto.GetComponent<BotonSkin>();
    boton.imagenSkin->SetSprite(skins[i].*sprite);
    ShopWidgets::Encajar(*boton.imagenSkin, kImagenSkinCaja);
    // Adds to the number the copy brought from its template, so a template numbered 1 yields 1, 2,
    // 3.
    boton.tipoSkin += static_cast<std::int32_t>(i);
    botones.push_back(objeto.GetComponent<RectTransform>());
  }
  // Placed only after the loop, because centring depends on the final count.
  Colocar(grid, botones);
}

}  // namespace

void CompraSkins::OnCreate() { compraSkins = this; }

void CompraSkins::OnDestroy() {
  // A newer instance may already have registered itself, and its pointer must survive this one's
  // end.
  if (compraSkins == this) compraSkins = nullptr;
}

void CompraSkins::OnFirstFrame() {
  CrearBotones(*contenedorDatos, kPrefapSkinPersonaje, contenedorDatos->skinsPersonajesSprites,
               &SkinsPersonajesSprites::spriteSkinPersonajeUI, *contendorBotonesSkinsPersonajes, "SkinPersonaje");
  CrearBotones(*contenedorDatos, kPrefapSkinHonda, contenedorDatos->skinHondas, &SkinsHondaSprites::spriteSkinHondaUI,
               *contenedorBotonesSkinsHonda, "SkinHonda");
}
