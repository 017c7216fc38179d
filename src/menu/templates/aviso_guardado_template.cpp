#include "menu/templates/aviso_guardado_template.h"

#include "menu/aviso_guardado.h"
#include "menu/templates/menu_widgets.h"

namespace {

using namespace MenuWidgets;

// Narrow enough for a 9:21 window's canvas (about 940 units wide).
constexpr Vec2 kTamano{900, 150};

void BuildNotice(SceneObject& root, DatosSO* datosSO) {
  root.SetName(kAvisoGuardadoTemplateName);
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.SetReferenceResolution({1920, 1080});
  canvas.SetMatchWidthOrHeight(0.5f);
  canvas.SetSortingOrder(kAvisoGuardadoSortingOrder);

  RectTransform& panel = Place(root, "PanelAvisoGuardado", {0.5f, 1}, kTamano, {0, -150}, {0.5f, 1});
  CanvasGroup& grupo = panel.Object().AddComponent<CanvasGroup>();
  grupo.SetBlocksRaycasts(false);
  ShopWidgets::AddImage(panel, ShopWidgets::kHundido);
  RectTransform& tarjeta = Fill(panel.Object(), "Tarjeta", 6);
  ShopWidgets::AddImage(tarjeta, kPanel);
  RectTransform& borde = Place(tarjeta.Object(), "Borde", {0, 0.5f}, {18, kTamano.y - 12}, {0, 0}, {0, 0.5f});
  Image& colorBorde = ShopWidgets::AddImage(borde, kNaranja);
  Text& titulo = Label(tarjeta.Object(), "TituloAvisoGuardado", "", {0.5f, 1}, {kTamano.x - 90, 60}, {12, -42}, 46,
                       kOro, TextAlign::kMiddleLeft);
  Text& motivo = Label(tarjeta.Object(), "MotivoAvisoGuardado", "", {0.5f, 0}, {kTamano.x - 90, 56}, {12, 40}, 40,
                       kBlanco, TextAlign::kMiddleLeft);

  AvisoGuardado& aviso = root.AddComponent<AvisoGuardado>();
  aviso.datosSO = datosSO;
  aviso.panel = &panel.Object();
  aviso.grupo = &grupo;
  aviso.borde = &colorBorde;
  aviso.titulo = &titulo;
  aviso.motivo = &motivo;
}

}  // namespace

ObjectTemplate AvisoGuardadoTemplate(DatosSO* datosSO) {
  return ObjectTemplate(kAvisoGuardadoTemplateName, [datosSO](SceneObject& root) { BuildNotice(root, datosSO); });
}
