// One card slot of the match's card bar, on the root of a card made from
// the card template (hud/templates/boton_personaje_template.h), which sets
// every reference below before the card first becomes active.
//
// The card shows one character type: its portrait on the type's card
// colours and the cards left, or, for a type the player level does not yet
// allow, the lock with the player level it needs, the card at 70% opacity. A press
// on the card (its control `boton`) asks the deck to pick the type
// (AsignarFuncion); the deck decides whether the card can be pressed.
//
// Steps: OnCreate adds AsignarFuncion as the control's listener. The catalogue
// is read through GameManager::gameManager, the player level and lock texts
// through Datos::datos.
#pragma once

#include <cstdint>

#include "platform/scene.h"

class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;

class BotonPersonaje : public Component {
 public:
  Image* imagePersonaje = nullptr;
  Image* imagenFondoUI = nullptr;
  Image* imagenMarcoUI = nullptr;
  Image* imagenFondoUICirculo = nullptr;
  Image* imagenMarcoUICirculo = nullptr;
  Text* textoCantidad = nullptr;
  Text* textoNivelRequerido = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  Button* boton = nullptr;
  RectTransform* rectTransform = nullptr;  // the card itself
  RectTransform* block = nullptr;          // the lock overlay
  std::int32_t tipo = 0;
  std::int32_t botonNumero = 0;

  void Tipo(std::int32_t value) { tipo = value; }
  std::int32_t& BotonNumero() { return botonNumero; }

  // Portrait, backgrounds and frames in the colours of type `num`.
  void ActualizarSprites(int num);
  void ActualizarTextoCantidad(int num);
  // The lock (with the required level, opacity 0.7) when the player level is
  // below type `num`'s requirement; the count otherwise (opacity 1).
  void ActualizarNivelRequerido(int num);
  void AsignarFuncion();

 protected:
  void OnCreate() override;
};
