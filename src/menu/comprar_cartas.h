// The card shop: cards of character types 1 and up are bought, one for the
// type's coin price or ten for its diamond price, and count in the next
// match's deck. Type 0 is not sold (the deck gives it by its own rules), so
// the shop shows type 1 first (count = 1) with the back control off, and
// the forward control goes off at the last type.
//
// A type whose requirement the player level does not meet is shown locked:
// the overlay blockComprasCartas with its requirement text, the card count
// hidden and the card panel at alpha 0.7; its buy controls stay off whatever
// the balances. Each buy control is interactive exactly while the balance
// covers the price and the player level meets the requirement.
//
// Buying, in order: both buy controls off; the price spent and the cards
// added, the count shown; the count pulses (1.1 and back over 0.14 s) and
// both controls are evaluated again when it ends; every coin (diamond) buy
// control of the upgrades screen and of this shop at once
// (SistemaMejoras::ActualizarTextosPreciosCoins); the menu's balances and
// their pulse; the purchase sound; the progress file written. So after a
// coin buy the diamond control stays off until the pulse is over.
//
// First frame, in order: cantidadPersonajes from the catalogue; back control
// off; the card; the texts; the picture's idle pulse; the player level. The
// buy controls are first evaluated by the upgrades screen's first frame.
// count is not stored: every entry into the menu starts at type 1.
//
// The widgets are authored with the panel (menu/templates/
// comprar_cartas_panel.h) and set before the object becomes active.
#pragma once

#include <cstdint>

#include "platform/scene.h"
#include "platform/tween.h"

class Button;
class CanvasGroup;
class Image;
class Text;
struct ContenedorDatos;

class ComprarCartas : public Component {
 public:
  static constexpr std::int32_t kCartasPorCoins = 1;
  static constexpr std::int32_t kCartasPorDiamantes = 10;

  Text* cantidadCartasTexto = nullptr;
  Text* precioMonedasTexto = nullptr;
  Text* precioDiamantesTexto = nullptr;
  Text* textoNivelRequisitos = nullptr;
  Text* textoNivel = nullptr;
  Image* imagenPersonaje = nullptr;
  Image* imagenFondoCartaUI = nullptr;
  Image* imagenFondoCartaUICirculo = nullptr;
  Image* imagenMarcoCartaUI = nullptr;
  Image* imagenMarcoCartaUICirculo = nullptr;
  Button* botonAtras = nullptr;
  Button* botonAdelante = nullptr;
  Button* botonComprarConCoins = nullptr;
  Button* botonComprarConDiamantes = nullptr;
  const ContenedorDatos* contenedorDatos = nullptr;
  SceneObject* blockComprasCartas = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  std::int32_t cantidadPersonajes = 0;
  std::int32_t count = 1;

  // Steps the shown type by `num` (-1 back, +1 forward).
  void AtrasYAdelante(int num);
  void ComprarCartaCoins();
  void ComprarCartaDiamantes();
  void ActualizarBotonesCoins();
  void ActualizarBotonesDiamantes();

 protected:
  void OnFirstFrame() override;

 private:
  void ActualizarCarta();
  void ActualizarTextosBotones();
  void ActivarBotones();
  // The first steps both buys share: false, with nothing changed, when the
  // balance does not cover `precio` or the type is locked.
  bool Cobrar(std::int32_t& saldo, std::int32_t precio, std::int32_t cartas);
  // The last two: the purchase sound and the progress file written.
  void Cobrado();
  bool Desbloqueado() const;

  TweenHandle pulso_;  // the count's pulse while it runs
};
