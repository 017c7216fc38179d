#include "menu/templates/level_select_templates.h"

#include "menu/boton_mapas.h"
#include "menu/templates/menu_widgets.h"

namespace {

using namespace MenuWidgets;

SpriteRef Sprite(const char* name) { return AssetRegistry::Get().Sprite(name); }

void BuildBotonMapas(SceneObject& root) {
  root.SetName(kBotonMapasTemplateName);
  RectTransform& rect = root.AddComponent<RectTransform>();
  rect.SetSizeDelta({320, 400});
  // The root only catches the presses; the landscape sits inside the frame.
  AddImage(rect, {1, 1, 1, 0});
  BotonMapas& mapa = root.AddComponent<BotonMapas>();
  mapa.boton = &root.AddComponent<Button>();
  mapa.boton->AddListener([&mapa] { mapa.BotonAccion(); });

  const Vec2 centre{0.5f, 0.5f};
  mapa.imageFondo = &AddImage(Fill(root, "Paisaje", 14), kBlanco);
  mapa.imageFondo->SetRaycastTarget(false);
  // Pressed and disabled tints darken the landscape, not the invisible root.
  mapa.boton->SetTargetGraphic(mapa.imageFondo);
  mapa.imageUIEnemigo = &AddImage(Place(root, "EnemigoUI", centre, {170, 170}, {0, 20}), kBlanco);
  mapa.imageUIEnemigo->SetRaycastTarget(false);
  mapa.imageUIEnemigoOjos = &AddImage(Place(root, "EnemigoOjos", centre, {96, 48}, {0, 40}), kBlanco);
  mapa.imageUIEnemigoOjos->SetRaycastTarget(false);
  mapa.imageMarco = &AddImage(Fill(root, "Marco"), kBlanco, Sprite("mapa_marco"));
  mapa.imageMarco->SetRaycastTarget(false);

  RectTransform& badge = Place(root, "MarcoNumero", {0.5f, 1}, {96, 96}, {0, -4});
  mapa.imageMarcoNumero = &AddImage(badge, kBlanco, Sprite("mapa_numero"));
  mapa.imageMarcoNumero->SetRaycastTarget(false);
  mapa.textNumero = &AddText(Fill(badge.Object(), "Numero"), "1", 56, kTinta);

  RectTransform& estrellas = Place(root, "Estrellas", {0.5f, 0}, {280, 72}, {0, 56});
  AddImage(estrellas, {0, 0, 0, 0.45f}).SetRaycastTarget(false);
  AddImage(Place(estrellas.Object(), "Icono", {0, 0.5f}, {60, 60}, {40, 0}), kBlanco, Sprite("estrella"))
      .SetRaycastTarget(false);
  mapa.textStarts = &AddText(Place(estrellas.Object(), "TextoEstrellas", {0.5f, 0.5f}, {200, 72}, {30, 0}), "0/126", 44,
                             kBlanco);

  // The lock overlay takes the presses of the closed map.
  RectTransform& bloqueo = Fill(root, "Bloqueo");
  Image& velo = AddImage(bloqueo, {0.1f, 0.08f, 0.12f, 0.7f}, Sprite("mapa_bloqueo"));
  Button& cerrado = bloqueo.Object().AddComponent<Button>();
  cerrado.SetTargetGraphic(&velo);
  cerrado.AddListener([&mapa] { mapa.Bloqueado(); });
  AddImage(Place(bloqueo.Object(), "Candado", centre, {88, 110}, {0, 30}), kBlanco, Sprite("candado"))
      .SetRaycastTarget(false);
  RectTransform& requisito = Place(bloqueo.Object(), "Requisito", {0.5f, 0}, {280, 72}, {0, 56});
  AddImage(requisito, {0, 0, 0, 0.55f}).SetRaycastTarget(false);
  AddImage(Place(requisito.Object(), "Icono", {0, 0.5f}, {60, 60}, {60, 0}), kBlanco, Sprite("estrella"))
      .SetRaycastTarget(false);
  mapa.textStartsBlock = &AddText(Place(requisito.Object(), "TextoRequisito", {0.5f, 0.5f}, {160, 72}, {30, 0}), "0",
                                  48, kOro);
  mapa.block = &bloqueo.Object();
  RectTransform& aviso = Place(bloqueo.Object(), "Aviso", centre, {300, 130}, {0, 30});
  AddImage(aviso, {0, 0, 0, 0.8f}).SetRaycastTarget(false);
  mapa.aviso = &AddText(Fill(aviso.Object(), "TextoAviso", 8), "", 34, kOro);
  mapa.aviso->SetShrinkToFit(true);
  aviso.Object().SetActive(false);
}

void BuildBotonNivel(SceneObject& root) {
  root.SetName(kBotonNivelTemplateName);
  RectTransform& rect = root.AddComponent<RectTransform>();
  rect.SetSizeDelta({150, 150});
  Image& image = AddImage(rect, kBlanco);
  Button& button = root.AddComponent<Button>();
  button.SetTargetGraphic(&image);
  // Child 0: the stars; child 1: the number; child 2, shown while the level
  // is closed, takes its presses.
  AddImage(Place(root, "Estrellas", {0.5f, 0}, {120, 44}, {0, 32}), kBlanco).SetRaycastTarget(false);
  AddText(Place(root, "Numero", {0.5f, 0.5f}, {150, 90}, {0, 18}), "", 64, kBlanco);
  RectTransform& cerrado = Fill(root, "Cerrado");
  cerrado.Object().AddComponent<Button>().SetTargetGraphic(&AddImage(cerrado, {1, 1, 1, 0}));
}

}  // namespace

void RegisterLevelSelectTemplates(TemplateRegistry& registry) {
  // The builder is passed as a function and runs for each instance, so registering needs no
  // sprites to be loaded yet.
  registry.Register(kBotonMapasTemplateName, ObjectTemplate(kBotonMapasTemplateName, BuildBotonMapas));
  registry.Register(kBotonNivelTemplateName, ObjectTemplate(kBotonNivelTemplateName, BuildBotonNivel));
}
