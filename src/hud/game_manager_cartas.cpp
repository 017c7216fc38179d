#include "hud/game_manager_cartas.h"

#include <algorithm>

#include "core/tween_ids.h"
#include "data/contenedor_datos.h"
#include "data/datos.h"
#include "flight/camara.h"
#include "flight/game_manager.h"
#include "hud/boton_personaje.h"
#include "hud/tutorial.h"
#include "menu/audio_manager.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {

constexpr float kHidden = -150;
constexpr float kRaised = 20;  // anchored y of the picked card
constexpr int kSlots = 3;

DatosManager& Progreso() { return Datos::datos->datosSO->datosManager; }

}  // namespace

void GameManagerCartas::OnCreate() { gameManagerCartas = this; }

void GameManagerCartas::OnDestroy() {
  // Clears the pointer only while it still names this deck, so a deck destroyed late does not
  // unregister its successor.
  if (gameManagerCartas == this) gameManagerCartas = nullptr;
}

void GameManagerCartas::OnFirstFrame() {
  if (contenedorDatos == nullptr) contenedorDatos = GameManager::gameManager->contenedorDatos;
  cantidadDePersonajes = static_cast<std::int32_t>(contenedorDatos->personajes.size());
  // Must be sized before the deal, which writes index 0 and then loops up to this size.
  cantidadCartasPersonajes.assign(static_cast<std::size_t>(cantidadDePersonajes), 0);
  hudPersonajes->SetAnchoredPosition({0, kHidden});

  const ObjectTemplate& carta = contenedorDatos->prefaps[1].Get();
  for (int i = 0; i < kSlots; ++i) {
    SceneObject& slot = carta.Instantiate(Object().GetScene(), &hudPersonajes->Object());
    slot.SetLocalScale({1, 1, 1});
    BotonPersonaje* boton = slot.GetComponent<BotonPersonaje>();
    const Vec3 place = RestingPlace(i);
    boton->rectTransform->SetAnchoredPosition(place.xy());
    // The anchored position carries only x and y, so the depth is written afterwards, keeping the
    // x and y that anchoring has just produced.
    slot.SetLocalPosition({slot.LocalPosition().x, slot.LocalPosition().y, place.z});
    boton->BotonNumero() = i;
    botonesPersonajes[static_cast<std::size_t>(i)] = boton;
  }
  AsignarCantidadCartas();
  AsignarBotonesCartas();
}

// Indexed by slot, 0 to 2, not by type: both pages share the same three places.
Vec3 GameManagerCartas::RestingPlace(int slot) const {
  return contenedorDatos->posicionesBotonesPersonajes[static_cast<std::size_t>(slot)];
}

RectTransform* GameManagerCartas::PageControlRect() const {
  return botonSiguienteCartas ? botonSiguienteCartas->Object().GetComponent<RectTransform>() : nullptr;
}

void GameManagerCartas::SetPageControlInteractable(bool on) {
  if (botonSiguienteCartas) botonSiguienteCartas->SetInteractable(on);
}

// `k` must be a valid type index. A level equal to the requirement is enough: level 3 opens a type
// that needs 3, but not one that needs 4.
bool GameManagerCartas::IsPlayable(int k) const {
  const DatosManager& progreso = Progreso();
  return cantidadCartasPersonajes[static_cast<std::size_t>(k)] >= 1 &&
         progreso.nivel >= progreso.nivelRequisitoPersonaje[static_cast<std::size_t>(k)];
}

// Adds to cantidadRestantePersonajes instead of setting it, so a repeated deal needs that total
// zeroed first, as ReiniciarValores does. The progress needs an entry for every catalogue type.
// Owned counts {9, 2, 1, 0, 0, 3} give {4, 2, 1, 0, 0, 3}, which adds 10.
void GameManagerCartas::AsignarCantidadCartas() {
  cantidadCartasPersonajes[0] = 4;
  const std::vector<std::int32_t>& owned = Progreso().cantidadCartas;
  for (std::size_t k = 1; k < cantidadCartasPersonajes.size(); ++k) cantidadCartasPersonajes[k] = owned[k];
  std::int32_t total = 0;
  for (std::int32_t n : cantidadCartasPersonajes) total += n;
  GameManager::gameManager->cantidadRestantePersonajes += total;
}

void GameManagerCartas::AsignarBotonesCartas() {
  const int p = cantidadCartasMazo;
  int filled = 0;
  for (int i = 0; i < kSlots; ++i) {
    BotonPersonaje& slot = *botonesPersonajes[static_cast<std::size_t>(i)];
    slot.Object().SetActive(false);
    const int k = p + i;
    // A catalogue of fewer types leaves the slots after the last one as
    // they were.
    if (k >= cantidadDePersonajes) break;
    slot.ActualizarTextoCantidad(cantidadCartasPersonajes[static_cast<std::size_t>(k)]);
    slot.ActualizarNivelRequerido(k);
    slot.ActualizarSprites(k);
    slot.Object().SetActive(true);
    slot.Tipo(k);
    slot.boton->SetInteractable(IsPlayable(k));
    ++filled;
  }
  RectTransform* page = PageControlRect();
  // A page with no type has no place for the page control: it stays where
  // it is, and can still be pressed to go back.
  if (page == nullptr || filled == 0) return;
  SetPageControlInteractable(false);
  // `filled` counts from 1 and the places from 0, so a full page of three uses entry 2.
  Tween::AnchorPos(*page, posicionesBotonSiguiente[static_cast<std::size_t>(filled - 1)], 0.1f).OnComplete([this] {
    SetPageControlInteractable(true);
  });
}

void GameManagerCartas::SiguienteCartas() {
  cantidadCartasMazo = cantidadCartasMazo == 0 ? 3 : 0;
  for (int i = 0; i < kSlots; ++i) {
    BotonPersonaje& slot = *botonesPersonajes[static_cast<std::size_t>(i)];
    slot.boton->SetInteractable(true);
    slot.rectTransform->SetAnchoredPosition(RestingPlace(i).xy());
  }
  AsignarBotonesCartas();
  AudioManager::UI(0);
}

void GameManagerCartas::BotonesPersonajes(int tipo, int botonNumero) {
  if (!GameManager::juegoEstado || GameManager::gameManager->partidaGanada) return;
  Camara::camara->currentVelocity = 0;
  GameManager::gameManager->SeleccionarPersonajeBoton(tipo);
  SetPageControlInteractable(false);

  const int p = cantidadCartasMazo;
  for (int i = 0; i < kSlots && p + i < cantidadDePersonajes; ++i) {
    BotonPersonaje& slot = *botonesPersonajes[static_cast<std::size_t>(i)];
    const float rest = RestingPlace(i).y;
    if (slot.rectTransform->AnchoredPosition().y != rest) Tween::AnchorPosY(*slot.rectTransform, rest, 0.1f);
    // A card that cannot be played keeps its flag.
    if (IsPlayable(p + i)) slot.boton->SetInteractable(true);
  }

  BotonPersonaje& picked = *botonesPersonajes[static_cast<std::size_t>(botonNumero)];
  picked.boton->SetInteractable(false);
  Tween::AnchorPosY(*picked.rectTransform, kRaised, 0.1f).OnComplete([this] { SetPageControlInteractable(true); });
  AudioManager::EfectoPersonaje(0);
  if (Tutorial::tutorial) Tutorial::tutorial->CartaElegida(tipo);
}

// Touches the count alone: the card's text and pressable flag stay as they were, and so does
// cantidadRestantePersonajes.
void GameManagerCartas::RestarCartas(int num) {
  std::int32_t& left = cantidadCartasPersonajes[static_cast<std::size_t>(num)];
  if (left > 0) --left;
}

// Works on the page already shown and leaves types, portraits and locks alone. The picked card can
// be pressed again here if its type has cards left.
void GameManagerCartas::ResetearBotones() {
  const int p = cantidadCartasMazo;
  for (int i = 0; i < kSlots && p + i < cantidadDePersonajes; ++i) {
    BotonPersonaje& slot = *botonesPersonajes[static_cast<std::size_t>(i)];
    slot.rectTransform->SetAnchoredPosition(RestingPlace(i).xy());
    slot.ActualizarTextoCantidad(cantidadCartasPersonajes[static_cast<std::size_t>(p + i)]);
    slot.boton->SetInteractable(IsPlayable(p + i));
  }
}

void GameManagerCartas::AnimacionHudPersonaje(float y, float delay) {
  Tween::AnchorPosY(*hudPersonajes, y, 0.2f).SetDelay(delay).SetId(TweenIds::kCardBarSlide);
}

void GameManagerCartas::CerrarMazo() {
  for (BotonPersonaje* slot : botonesPersonajes) slot->boton->SetInteractable(false);
  SetPageControlInteractable(false);
  // A slide in still to come (2 s after a throw) must not bring it back.
  Tween::KillId(TweenIds::kCardBarSlide);
  AnimacionHudPersonaje(kHidden, 0);
}

void GameManagerCartas::ReiniciarTodo() {
  for (BotonPersonaje* slot : botonesPersonajes) slot->boton->SetInteractable(false);
  // The new deal waits for the slide to end, so the counts change once the bar is at its hidden
  // height.
  Tween::AnchorPosY(*hudPersonajes, kHidden, 0.2f).OnComplete([this] { ReiniciarValores(); });
}

// The page is reset first because both refills read it, and the total is zeroed before the deal
// adds to it. ResetearBotones comes last to lower a card that was still raised, which
// AsignarBotonesCartas does not do.
void GameManagerCartas::ReiniciarValores() {
  cantidadCartasMazo = 0;
  GameManager::gameManager->cantidadRestantePersonajes = 0;
  AsignarCantidadCartas();
  AsignarBotonesCartas();
  ResetearBotones();
}

void GameManagerCartas::GuardarCartasRestantes() {
  std::vector<std::int32_t>& owned = Progreso().cantidadCartas;
  // The shorter length bounds the copy: with 8 owned entries and 6 types, entries 6 and 7 keep
  // their values.
  const std::size_t n = std::min(owned.size(), cantidadCartasPersonajes.size());
  for (std::size_t k = 1; k < n; ++k) owned[k] = cantidadCartasPersonajes[k];
}
