#include "hud/templates/hud_personajes_layout.h"

#include "hud/game_manager_cartas.h"
#include "hud/templates/widgets.h"
#include "platform/assets.h"
#include "platform/ui.h"

namespace {

using Widgets::Element;

constexpr Vec2 kBarSize{620, 190};
constexpr float kHidden = -150;
constexpr Vec2 kControlSize{76, 76};
// 50 units right of a card's centre beyond its half width of 65.
constexpr float kBesideCard = 115;
constexpr ColorF kControlColor{0.98f, 0.55f, 0.16f, 1};
constexpr ColorF kControlRing{0.55f, 0.24f, 0.05f, 1};

}  // namespace

RectTransform& BuildHudPersonajes(SceneObject& canvas, GameManagerCartas& cartas) {
  RectTransform& bar = Element(canvas, "HudPersonajes", {0.5f, 0}, kBarSize, {0, kHidden});
  cartas.hudPersonajes = &bar;
  cartas.posicionesBotonSiguiente = {{-160 + kBesideCard, 0}, {0 + kBesideCard, 0}, {160 + kBesideCard, 0}};

  const Vec2 centre{0.5f, 0.5f};
  RectTransform& control = Element(bar.Object(), "BotonSiguienteCartas", centre, kControlSize,
                                   cartas.posicionesBotonSiguiente[2]);
  Image& fondo = control.Object().AddComponent<Image>();
  fondo.SetSprite(AssetRegistry::Get().Sprite("carta_fondo_circulo"));
  fondo.SetColor(kControlColor);
  Button& boton = control.Object().AddComponent<Button>();
  boton.SetTargetGraphic(&fondo);
  boton.AddListener([&cartas] { cartas.SiguienteCartas(); });
  cartas.botonSiguienteCartas = &boton;

  Image& ring = Element(control.Object(), "Marco", centre, kControlSize, {0, 0}).Object().AddComponent<Image>();
  ring.SetSprite(AssetRegistry::Get().Sprite("carta_marco_circulo"));
  ring.SetColor(kControlRing);
  ring.SetRaycastTarget(false);
  Text& arrow = Element(control.Object(), "Flecha", centre, kControlSize, {4, 2}).Object().AddComponent<Text>();
  arrow.SetText("\u25B6");
  arrow.SetFontSize(38);
  arrow.SetColor({1, 1, 1, 1});
  return bar;
}
