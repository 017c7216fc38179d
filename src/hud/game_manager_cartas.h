// The match's character card deck. One per match scene, reachable as
// GameManagerCartas::gameManagerCartas (set by the creation step, cleared
// when its object goes).
//
// The card bar (hudPersonajes, anchored y 107.5 shown, -150 hidden) holds
// three card slots (BotonPersonaje) that show one page of three character
// types: page 0 types 0 to 2, page 3 types 3 to 5; the page control
// (botonSiguienteCartas) switches between them and sits right of the last
// card shown (posicionesBotonSiguiente[k - 1] for k cards).
//
// Cards per attempt: type 0 always has 4, whatever the progress says, and
// its count is never written back; type k >= 1 starts with the player's
// cantidadCartas[k]. The match controller's cantidadRestantePersonajes gets
// the total. A card is playable when its type has a card left and the player
// level reaches the type's required level; a type above the player's level
// shows a lock with the level it needs and its card cannot be pressed.
//
// Steps:
//   OnCreate      gameManagerCartas = this;
//   OnFirstFrame  the bar hidden, the three slots made from the catalogue's
//                 card template (slot 1) under the bar at their resting
//                 places, the deal, the first page;
//   OnDestroy     clears gameManagerCartas.
// Picking (a card's press): the loaded character is replaced, the picked
// card rises to y 20 and cannot be pressed again, a card picked before drops
// back to rest. The launch spends the card (RestarCartas); the counts go back
// to the progress only after a won level (GuardarCartasRestantes). The bar's
// slide carries tween identifier 3, which the restart, next-level and exit
// sweep spares.
//
// The scene sets hudPersonajes, botonSiguienteCartas, posicionesBotonSiguiente
// (3 entries) and contenedorDatos before the object becomes active; without
// a catalogue the match controller's is used, and a scene without a page
// control shows the first page only. The catalogue holds at least six
// character types; a page is filled up to the last type there is.
// Everything runs on the main thread: presses, tween callbacks and the calls
// of the slingshot, the characters, the camera and the outcome screens.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

class BotonPersonaje;
class Button;
class RectTransform;
struct ContenedorDatos;

class GameManagerCartas : public Component {
 public:
  static inline GameManagerCartas* gameManagerCartas = nullptr;

  Button* botonSiguienteCartas = nullptr;  // the page control
  RectTransform* hudPersonajes = nullptr;  // the card bar
  std::vector<Vec2> posicionesBotonSiguiente;
  ContenedorDatos* contenedorDatos = nullptr;
  std::int32_t cantidadCartasMazo = 0;  // first type of the page shown: 0 or 3
  std::int32_t cantidadDePersonajes = 0;
  std::vector<std::int32_t> cantidadCartasPersonajes;  // cards left by type
  std::array<BotonPersonaje*, 3> botonesPersonajes{};

  std::vector<std::int32_t>& CantidadCartasPersonajes() { return cantidadCartasPersonajes; }

  // Type 0 gets 4, the others the progress's counts; the total is added to
  // the match controller's cantidadRestantePersonajes.
  void AsignarCantidadCartas();
  // Fills the slots with the page shown (count, lock, portrait, whether it
  // can be pressed), then moves the page control beside the last card; it
  // cannot be pressed until it arrives (0.1 s).
  void AsignarBotonesCartas();
  // The other page; every slot back at rest; UI sound 0.
  void SiguienteCartas();
  // A card's press: nothing unless the game runs. Loads the type into the
  // slingshot, raises the card and drops the others back; character sound 0.
  void BotonesPersonajes(int tipo, int botonNumero);
  // The launch spends one card of type `num` (never below 0).
  void RestarCartas(int num);
  // Slots back at rest with their counts and playability refreshed.
  void ResetearBotones();
  // Slides the card bar's anchored y to `y` over 0.2 s after `delay` s.
  void AnimacionHudPersonaje(float y, float delay);
  // The attempt is won: the cards and the page control are switched off and
  // the bar slides out, for good until the reset deals again.
  void CerrarMazo();
  // Restart and next level: slots off, the bar slides out, then
  // ReiniciarValores.
  void ReiniciarTodo();
  // A new deal from the progress on the first page.
  void ReiniciarValores();
  // Writes the counts of types 1 and up back to the progress (the caller
  // writes the file).
  void GuardarCartasRestantes();

  // Type k has a card left and the player level allows it.
  bool IsPlayable(int k) const;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  Vec3 RestingPlace(int slot) const;
  // The page control, when the scene has one.
  RectTransform* PageControlRect() const;
  void SetPageControlInteractable(bool on);
};
