// The upgrades screen: the slingshot's power level and the level of each
// character type are raised from 1 to 4 with coins or diamonds, at the
// prices of the balance tables (entry L - 1 raises level L). A character
// type can be raised only once the player level reaches its requirement.
// SistemaMejoras::sistemaMejoras is the instance, set by the creation step
// and cleared when its object goes.
//
// Every buy control is interactive exactly while its step is possible: the
// level below 4, the balance at least the price and, for a character type,
// the player level at least the type's requirement. A buy that cannot be
// made changes nothing but the controls' state; one that is made spends the
// price, raises the level, refreshes the screen and the menu's balances,
// plays the purchase sound and writes the progress file at once. At level 4
// the bar is full, the prices read "Max" (slingshot) or "MAX" (character)
// and both buy controls are off. A locked type shows the overlay
// blockMejoras with its requirement text ("LEVEL 7") and the character
// panel at alpha 0.7.
//
// First frame, in order: cantidadPersonajes from the catalogue; the menu's
// balances; the slingshot display; the character display; every coin buy
// control (the card shop's too); every diamond buy control; the idle pulse
// of the two pictures. The character picture and the two stepping controls
// keep their authored state until the first step (type 0, back off).
// numeroMejora is not stored: every entry into the menu starts at type 0.
//
// The widgets are authored with the panel (menu/templates/
// sistema_mejoras_panel.h) and set before the object becomes active; the
// live progress and the prices are read in place through Datos::datos.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene.h"

class Button;
class CanvasGroup;
class ComprarCartas;
class Image;
class RectTransform;
class Text;
struct ContenedorDatos;

class SistemaMejoras : public Component {
 public:
  static inline SistemaMejoras* sistemaMejoras = nullptr;
  static constexpr std::int32_t kNivelMaximo = 4;

  Button* botonAtrasMejoraPersonaje = nullptr;
  Button* botonAdelanteMejoraPersonaje = nullptr;
  Button* botonMejoraPersonajeCoins = nullptr;
  Button* botonMejoraPersonajeDiamantes = nullptr;
  Button* botonMejoraHondaPoderCoins = nullptr;
  Button* botonMejoraHondaPoderDiamantes = nullptr;
  Image* imagePersonajeMejora = nullptr;
  Image* barImagePersonaje = nullptr;
  Image* barImageHonda = nullptr;
  RectTransform* hondaUI = nullptr;
  Text* precioMejoraPotenciaTextoCoins = nullptr;
  Text* precioMejoraPotenciaTextoDiamantes = nullptr;
  Text* preciosMejoraPersonajeTextoCoins = nullptr;
  Text* preciosMejoraPersonajeTextoDiamantes = nullptr;
  Text* textoNivelRequisito = nullptr;
  const ContenedorDatos* contenedorInformacion = nullptr;
  SceneObject* blockMejoras = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  ComprarCartas* comprarCartas = nullptr;
  std::int32_t numeroMejora = 0;
  std::int32_t cantidadPersonajes = 0;

  void CompraMejoraHondaCoins();
  void CompraMejoraHondaDiamantes();
  void CompraMejoraPersonajeCoins();
  void CompraMejoraPersonajeDiamantes();
  void AdelanteMejoraPersonaje();
  void AtrasMejoraPersonaje();
  // Every coin (diamond) buy control: the slingshot's, the shown type's and
  // the card shop's.
  void ActualizarTextosPreciosCoins();
  void ActualizarTextosPreciosDiamantes();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void ActualizarTextosNivelesHonda();
  void ActualizarBotonesHondaCoins();
  void ActualizarBotonesHondaDiamantes();
  void ActualizarTextosNivelesPersonajes();
  void ActualizarBotonesPersonajesCoins();
  void ActualizarBotonesPersonajesDiamantes();
  void AnimacionesMenu();
  // The picture and the three refreshes of a step to another type.
  void MostrarPersonaje();
  // The coin and diamond twins of the two buys: `saldo` is the balance
  // spent, `precios` the currency's table of the step.
  void ComprarHonda(std::int32_t& saldo, const std::vector<std::int32_t>& precios);
  void ComprarPersonaje(std::int32_t& saldo, const std::vector<std::int32_t>& precios, Text* textoSaldo);
};
