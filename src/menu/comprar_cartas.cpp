#include "menu/comprar_cartas.h"

#include <string>

#include "data/datos.h"
#include "menu/audio_manager.h"
#include "menu/level_manager.h"
#include "menu/sistema_mejoras.h"
#include "platform/ui.h"

namespace {

constexpr float kAlphaBloqueado = 0.7f;

DatosManager& Progreso() { return Datos::datos->datosSO->datosManager; }
const PreciosPersonajes& PreciosDe(std::int32_t tipo) {
  return Datos::datos->datosSO->preciosPersonajes[static_cast<std::size_t>(tipo)];
}

}  // namespace

void ComprarCartas::OnFirstFrame() {
  // Type 0 is included in this size, so with five characters the shop runs from 1 to 4.
  cantidadPersonajes = static_cast<std::int32_t>(contenedorDatos->personajes.size());
  botonAtras->SetInteractable(false);
  ActualizarCarta();
  ActualizarTextosBotones();
  Tween::Scale(imagenPersonaje->Object(), 1.1f, 1).SetLoops(-1, LoopType::kYoyo);
  textoNivel->SetText(std::to_string(Progreso().nivel));
}

// Meeting the requirement exactly is enough: level 5 opens a type that asks for 5.
bool ComprarCartas::Desbloqueado() const {
  const DatosManager& progreso = Progreso();
  return progreso.nivel >= progreso.nivelRequisitoPersonaje[static_cast<std::size_t>(count)];
}

void ComprarCartas::ActualizarCarta() {
  const Personajes& tipo = contenedorDatos->personajes[static_cast<std::size_t>(count)];
  imagenPersonaje->SetSprite(tipo.spritePersonajesUI);
  imagenFondoCartaUI->SetColor(tipo.colorFondoCartaUI);
  imagenFondoCartaUICirculo->SetColor(tipo.colorFondoCartaUI);
  imagenMarcoCartaUI->SetColor(tipo.colorMarcoCartaUI);
  imagenMarcoCartaUICirculo->SetColor(tipo.colorMarcoCartaUI);
  const bool abierto = Desbloqueado();
  cantidadCartasTexto->Object().SetActive(abierto);
  blockComprasCartas->SetActive(!abierto);
  if (!abierto) textoNivelRequisitos->SetText(Progreso().TextoNivelRequerido(static_cast<std::size_t>(count)));
  canvasGroup->SetAlpha(abierto ? 1 : kAlphaBloqueado);
}

void ComprarCartas::ActualizarTextosBotones() {
  precioMonedasTexto->SetText(std::to_string(PreciosDe(count).preciosComprarCartasCoins));
  precioDiamantesTexto->SetText(std::to_string(PreciosDe(count).preciosComprarCartasDiamantes));
  cantidadCartasTexto->SetText(std::to_string(Progreso().cantidadCartas[static_cast<std::size_t>(count)]));
}

// The step is not clamped here; staying in range rests on the controls being off at the ends. With
// five types, going from 1 to 2 turns both controls on, and going from 3 to 4 turns only the
// forward one off.
void ComprarCartas::AtrasYAdelante(int num) {
  count += num;
  if (count == 1) {
    botonAtras->SetInteractable(false);
  } else if (count == cantidadPersonajes - 1) {
    botonAdelante->SetInteractable(false);
  } else {
    botonAtras->SetInteractable(true);
    botonAdelante->SetInteractable(true);
  }
  ActualizarTextosBotones();
  // Price and requirement both change with the type, so both buy controls are judged again after
  // each step.
  ActualizarBotonesCoins();
  ActualizarBotonesDiamantes();
  ActualizarCarta();
}

void ComprarCartas::ActualizarBotonesCoins() {
  botonComprarConCoins->SetInteractable(Progreso().coins >= PreciosDe(count).preciosComprarCartasCoins &&
                                        Desbloqueado());
}

void ComprarCartas::ActualizarBotonesDiamantes() {
  botonComprarConDiamantes->SetInteractable(Progreso().diamantes >= PreciosDe(count).preciosComprarCartasDiamantes &&
                                            Desbloqueado());
}

void ComprarCartas::ActivarBotones() {
  ActualizarBotonesCoins();
  ActualizarBotonesDiamantes();
}

// saldo refers to the balance inside the live progress, so the subtraction is what the later text
// and button refreshes read. With 120 coins and a price of 50, it leaves 70 and adds one card.
bool ComprarCartas::Cobrar(std::int32_t& saldo, std::int32_t precio, std::int32_t cartas) {
  // Tested before anything is touched, and on the balance itself rather than on whether a button
  // is enabled.
  if (saldo < precio || !Desbloqueado()) return false;
  botonComprarConCoins->SetInteractable(false);
  botonComprarConDiamantes->SetInteractable(false);
  saldo -= precio;
  std::int32_t& cantidad = Progreso().cantidadCartas[static_cast<std::size_t>(count)];
  cantidad += cartas;
  cantidadCartasTexto->SetText(std::to_string(cantidad));
  // A buy during the last one's pulse starts the pulse again from rest, so
  // that the count never stays enlarged.
  pulso_.Kill();
  SceneObject& texto = cantidadCartasTexto->Object();
  texto.SetLocalScale({1, 1, 1});
  // Two loops of 0.07 s go out and back in 0.14 s. The controls are then judged by the type and
  // balance of that moment, not those at the time of purchase.
  pulso_ = Tween::Scale(texto, 1.1f, 0.07f).SetLoops(2, LoopType::kYoyo).OnComplete([this] { ActivarBotones(); });
  return true;
}

void ComprarCartas::Cobrado() {
  AudioManager::UI(2);
  Datos::datos->GuardarDatos();
}

void ComprarCartas::ComprarCartaCoins() {
  // A refused purchase leaves here, with no refresh, sound or save. After an accepted one, the
  // coin control is judged again within this same call, which is why a second coin purchase can
  // arrive during the pulse.
  if (!Cobrar(Progreso().coins, PreciosDe(count).preciosComprarCartasCoins, kCartasPorCoins)) return;
  // Without an upgrades screen this shop's own control is still refreshed.
  if (SistemaMejoras::sistemaMejoras)
    SistemaMejoras::sistemaMejoras->ActualizarTextosPreciosCoins();
  else
    ActualizarBotonesCoins();
  if (LevelManager* menu = LevelManager::levelManager) {
    menu->ActualizarTextos();
    menu->AnimacionCoins();
  }
  Cobrado();
}

void ComprarCartas::ComprarCartaDiamantes() {
  // One payment of the diamond price brings ten cards, so the price is not multiplied by the card
  // count.
  if (!Cobrar(Progreso().diamantes, PreciosDe(count).preciosComprarCartasDiamantes, kCartasPorDiamantes)) return;
  if (SistemaMejoras::sistemaMejoras)
    SistemaMejoras::sistemaMejoras->ActualizarTextosPreciosDiamantes();
  else
    ActualizarBotonesDiamantes();
  if (LevelManager* menu = LevelManager::levelManager) {
    menu->ActualizarTextos();
    menu->AnimacionDiamantes();
  }
  Cobrado();
}
