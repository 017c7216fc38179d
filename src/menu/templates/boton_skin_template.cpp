#include "menu/templates/boton_skin_template.h"

#include "menu/boton_skin.h"
#include "menu/templates/shop_widgets.h"

namespace {

using namespace ShopWidgets;

constexpr Vec2 kSize{210, 230};
constexpr int kPrimeraSkinHonda = 100;
// The button's box: a light card, so that dark and bright skins both read.
constexpr ColorF kCaja{0.86f, 0.90f, 0.98f, 1};

}  // namespace

ObjectTemplate BotonSkinTemplate(const char* name, int tipoSkin) {
  // The name is captured as a bare pointer, so it must outlive the template; the two registered
  // names are constants and do.
  return ObjectTemplate(name, [name, tipoSkin](SceneObject& root) {
    root.SetName(name);
    RectTransform& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta(kSize);
    Button& boton = HacerBoton(rect, kCaja);
    Image& imagen = AddImage(Place(root, "ImagenSkin", {0, 0}, kImagenSkinCaja), kBlanco);
    // The mark is centred 24 units in from the top right corner, at (81, 91) for a 210 x 230
    // button. Being 64 wide, it reaches x 113 and so overhangs the edge at 105 by 8 units.
    RectTransform& marca = Place(root, "Seleccionado", {kSize.x / 2 - 24, kSize.y / 2 - 24}, {64, 64});
    AddImage(marca, kVerde, AssetRegistry::Get().Sprite("carta_fondo_circulo"));
    AddText(Place(marca.Object(), "Tick", {0, 2}, {64, 64}), "\u2714", 40);
    marca.Object().SetActive(false);

    BotonSkin& skin = root.AddComponent<BotonSkin>();
    skin.boton = &boton;
    skin.imagenSkin = &imagen;
    skin.imagenSeleccionado = &marca.Object();
    skin.tipoSkin = tipoSkin;
  });
}

void RegisterBotonSkinTemplates(TemplateRegistry& registry) {
  registry.Register(kBotonSkinPersonajeTemplateName, BotonSkinTemplate(kBotonSkinPersonajeTemplateName, 0));
  registry.Register(kBotonSkinHondaTemplateName, BotonSkinTemplate(kBotonSkinHondaTemplateName, kPrimeraSkinHonda));
}
