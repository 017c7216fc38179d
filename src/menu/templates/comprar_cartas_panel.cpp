#include "menu/templates/comprar_cartas_panel.h"

#include <string>

#include "data/contenedor_datos.h"
#include "menu/comprar_cartas.h"
#include "menu/templates/shop_widgets.h"

namespace {

using namespace ShopWidgets;

// The card spans x -490 to -170, and the arrows sit 270 either side of its centre, at -600 and
// -60. The offers start at x 60, so changing one of these sizes means checking its neighbours.
constexpr Vec2 kCarta{-330, 30};
constexpr Vec2 kCartaSize{320, 416};
constexpr Vec2 kCirculo{0, 60};
constexpr float kOfertaX = 330;
constexpr Vec2 kOfertaSize{540, 140};

std::string Cartas(int n) { return "+" + std::to_string(n) + (n == 1 ? " card" : " cards"); }

// A buy control: how many cards at its left, the currency and the price at
// its right (the returned label).
Text& Oferta(SceneObject& panel, const char* name, float y, const std::string& cartas, const char* icon, ColorF color,
             Button*& boton) {
  boton = &Boton(panel, name, {kOfertaX, y}, kOfertaSize, color);
  SceneObject& root = boton->Object();
  AddText(Place(root, "Cartas", {-130, 0}, {250, kOfertaSize.y}), cartas, 50);
  AddImage(Place(root, "Icono", {70, 0}, {80, 80}), kBlanco, AssetRegistry::Get().Sprite(icon));
  return AddText(Place(root, "Precio", {185, 0}, {140, kOfertaSize.y}), "", 60);
}

// The card in the shown type's colours; ActualizarCarta paints it.
void BuildCarta(SceneObject& panel, ComprarCartas& c) {
  const AssetRegistry& assets = AssetRegistry::Get();
  RectTransform& carta = Place(panel, "Carta", kCarta, kCartaSize);
  c.canvasGroup = &carta.Object().AddComponent<CanvasGroup>();
  SceneObject& o = carta.Object();
  c.imagenFondoCartaUI = &AddImage(Fill(o, "FondoRect"), kBlanco, assets.Sprite("carta_fondo_rect"));
  c.imagenMarcoCartaUI = &AddImage(Fill(o, "MarcoRect"), kBlanco, assets.Sprite("carta_marco_rect"));
  c.imagenFondoCartaUICirculo = &AddImage(Place(o, "FondoCirculo", kCirculo, {236, 236}), kBlanco,
                                          assets.Sprite("carta_fondo_circulo"));
  c.imagenMarcoCartaUICirculo = &AddImage(Place(o, "MarcoCirculo", kCirculo, {236, 236}), kBlanco,
                                          assets.Sprite("carta_marco_circulo"));
  c.imagenPersonaje = &AddImage(Place(o, "Personaje", kCirculo, {180, 180}), kBlanco);
  RectTransform& cantidad = Place(o, "CantidadCartas", {0, -96}, {260, 80});
  c.cantidadCartasTexto = &AddText(cantidad, "0", 72, kTinta);
  AddText(Place(cantidad.Object(), "Leyenda", {0, -52}, {260, 44}), "cards", 40, kTinta);
}

}  // namespace

ComprarCartas& BuildCardShopPanel(Scene& scene, SceneObject& parent, const ContenedorDatos& contenedor) {
  ComprarCartas& c = scene.CreateObject("ComprarCartas").AddComponent<ComprarCartas>();
  c.contenedorDatos = &contenedor;
  SceneObject& panel = Fill(parent, "CardShopPanel").Object();

  c.botonAtras = &BotonFlecha(panel, "CardShopBack", {kCarta.x - 270, kCarta.y}, -1);
  // The listener holds a reference to the component, which must therefore stay alive as long as
  // the button can be pressed.
  c.botonAtras->AddListener([&c] { c.AtrasYAdelante(-1); });
  c.botonAdelante = &BotonFlecha(panel, "CardShopNext", {kCarta.x + 270, kCarta.y}, 1);
  c.botonAdelante->AddListener([&c] { c.AtrasYAdelante(1); });
  BuildCarta(panel, c);
  // Made after the card with the same position and size, so it draws over the card and covers it
  // exactly. The call also fills blockComprasCartas with the overlay's object and returns the
  // requirement label.
  c.textoNivelRequisitos = &Bloqueo(panel, "BloqueoCartas", kCarta, kCartaSize, "Unlocks at", c.blockComprasCartas);

  RectTransform& nivel = Place(panel, "NivelJugador", {kOfertaX, 250}, {kOfertaSize.x, 90});
  AddImage(nivel, kHundido);
  AddText(Place(nivel.Object(), "Leyenda", {-60, 0}, {340, 90}), "Player level", 46, kBlanco, TextAlign::kMiddleLeft);
  c.textoNivel = &AddText(Place(nivel.Object(), "Nivel", {180, 0}, {120, 90}), "", 62, kOro);

  c.precioMonedasTexto = &Oferta(panel, "CardShopBuyCoins", 60, Cartas(ComprarCartas::kCartasPorCoins), "moneda",
                                 kNaranja, c.botonComprarConCoins);
  c.botonComprarConCoins->AddListener([&c] { c.ComprarCartaCoins(); });
  c.precioDiamantesTexto = &Oferta(panel, "CardShopBuyDiamonds", -130, Cartas(ComprarCartas::kCartasPorDiamantes),
                                   "diamante", kAzul, c.botonComprarConDiamantes);
  c.botonComprarConDiamantes->AddListener([&c] { c.ComprarCartaDiamantes(); });
  return c;
}
