#include "menu/templates/transicion_escenas_template.h"

#include "core/interface_canvas.h"

#include "menu/templates/menu_widgets.h"
#include "menu/transicion_escenas.h"

namespace {

using namespace MenuWidgets;

constexpr ColorF kCortina{0.10f, 0.17f, 0.38f, 1};
constexpr ColorF kFranja{0.98f, 0.58f, 0.14f, 1};

void BuildCurtain(SceneObject& root) {
  root.SetName(kTransicionEscenasTemplateName);
  Canvas& canvas = root.AddComponent<Canvas>();
  FitInterfaceCanvas(canvas);
  canvas.SetSortingOrder(kCortinaSortingOrder);

  RectTransform& capa = Fill(root, "Cortina");
  RectTransform& cortina = Place(capa.Object(), "SpriteTransicion", {0.5f, 0.5f}, {2700, 0},
                                 {TransicionEscenas::kFuera, 0});
  cortina.SetAnchors({0.5f, 0}, {0.5f, 1});
  AddImage(cortina, kCortina);
  // Two bands across the curtain's top and bottom and the title between.
  // The curtain itself takes the presses, not what is drawn on it.
  AddImage(Place(cortina.Object(), "FranjaArriba", {0.5f, 1}, {2700, 26}, {0, -150}), kFranja).SetRaycastTarget(false);
  AddImage(Place(cortina.Object(), "FranjaAbajo", {0.5f, 0}, {2700, 26}, {0, 150}), kFranja).SetRaycastTarget(false);
  AddImage(Place(cortina.Object(), "TituloCortina", {0.5f, 0.5f}, {856, 165}, {0, 30}), kBlanco,
           AssetRegistry::Get().Sprite("titulo"))
      .SetRaycastTarget(false);
  Label(cortina.Object(), "Cargando", "Loading...", {0.5f, 0.5f}, {800, 80}, {0, -120}, 48, {1, 1, 1, 0.8f});

  TransicionEscenas& t = root.AddComponent<TransicionEscenas>();
  t.spriteTransicion = &cortina;
  t.canvas = &capa.Object();
  capa.Object().SetActive(false);
}

}  // namespace

ObjectTemplate TransicionEscenasTemplate() { return ObjectTemplate(kTransicionEscenasTemplateName, BuildCurtain); }
