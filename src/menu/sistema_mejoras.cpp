#include "menu/sistema_mejoras.h"

#include <string>

#include "data/datos.h"
#include "menu/audio_manager.h"
#include "menu/comprar_cartas.h"
#include "menu/level_manager.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {

constexpr float kAlphaBloqueado = 0.7f;

// Returned as a mutable reference: purchases write through it into the live record.
DatosManager& Progreso() { return Datos::datos->datosSO->datosManager; }
const PreciosPersonajes& PreciosDe(std::int32_t tipo) {
  return Datos::datos->datosSO->preciosPersonajes[static_cast<std::size_t>(tipo)];
}
const PreciosMejorasHonda& PreciosHonda() { return Datos::datos->datosSO->preciosMejorasHonda; }

// A step from `nivel` can be paid: below the top, and the balance at least
// the step's price (looked up only below the top).
bool Alcanza(std::int32_t nivel, std::int32_t saldo, const std::vector<std::int32_t>& precios) {
  // Levels count from 1, so the step from level 2 to 3 costs precios[1]. The level test comes
  // first because the top level has no step to look up; a level of 0 would index outside the
  // table.
  return nivel < SistemaMejoras::kNivelMaximo && saldo >= precios[static_cast<std::size_t>(nivel - 1)];
}

// The same for character type `tipo`, which the player level must have
// unlocked.
bool PersonajeAlcanza(std::int32_t tipo, std::int32_t saldo, const std::vector<std::int32_t>& precios) {
  const DatosManager& progreso = Progreso();
  const std::size_t t = static_cast<std::size_t>(tipo);
  // A player level equal to the requirement is enough.
  return Alcanza(progreso.nivelPersonaje[t], saldo, precios) && progreso.nivel >= progreso.nivelRequisitoPersonaje[t];
}

// Level 1 gives an empty bar, level 2 a third and level 3 two thirds. The cast comes before the
// division, which would otherwise drop the fraction.
float Barra(std::int32_t nivel) { return static_cast<float>(nivel - 1) / 3.f; }

// Valid only below the top level, so callers handle the maximum before asking for a price.
std::string Precio(const std::vector<std::int32_t>& precios, std::int32_t nivel) {
  return std::to_string(precios[static_cast<std::size_t>(nivel - 1)]);
}

}  // namespace

void SistemaMejoras::OnCreate() { sistemaMejoras = this; }

void SistemaMejoras::OnDestroy() {
  // Cleared only if it still points here, so that destroying an old instance does not unregister a
  // newer one.
  if (sistemaMejoras == this) sistemaMejoras = nullptr;
}

void SistemaMejoras::OnFirstFrame() {
  // Sets the limit for stepping through the types. While it is still 0, AdelanteMejoraPersonaje
  // returns at once.
  cantidadPersonajes = static_cast<std::int32_t>(contenedorInformacion->personajes.size());
  if (LevelManager::levelManager) LevelManager::levelManager->ActualizarTextos();
  // Level texts come before the price refreshes: they switch controls off at the top level but
  // never on, and the refreshes then decide each control from level and balance.
  ActualizarTextosNivelesHonda();
  ActualizarTextosNivelesPersonajes();
  ActualizarTextosPreciosCoins();
  ActualizarTextosPreciosDiamantes();
  AnimacionesMenu();
}

// ---- the slingshot ----

void SistemaMejoras::ActualizarTextosNivelesHonda() {
  const std::int32_t nivel = Progreso().nivelHonda;
  // Both currencies close together, since they pay for the same level. The return also keeps
  // Precio from being asked for a step past the top.
  if (nivel == kNivelMaximo) {
    barImageHonda->SetFillAmount(1);
    precioMejoraPotenciaTextoCoins->SetText("Max");
    precioMejoraPotenciaTextoDiamantes->SetText("Max");
    botonMejoraHondaPoderCoins->SetInteractable(false);
    botonMejoraHondaPoderDiamantes->SetInteractable(false);
    return;
  }
  barImageHonda->SetFillAmount(Barra(nivel));
  precioMejoraPotenciaTextoCoins->SetText(Precio(PreciosHonda().preciosMejorasHondaCoins, nivel));
  precioMejoraPotenciaTextoDiamantes->SetText(Precio(PreciosHonda().preciosMejorasHondaDiamantes, nivel));
}

void SistemaMejoras::ActualizarBotonesHondaCoins() {
  botonMejoraHondaPoderCoins->SetInteractable(
      Alcanza(Progreso().nivelHonda, Progreso().coins, PreciosHonda().preciosMejorasHondaCoins));
}

void SistemaMejoras::ActualizarBotonesHondaDiamantes() {
  botonMejoraHondaPoderDiamantes->SetInteractable(
      Alcanza(Progreso().nivelHonda, Progreso().diamantes, PreciosHonda().preciosMejorasHondaDiamantes));
}

void SistemaMejoras::ComprarHonda(std::int32_t& saldo, const std::vector<std::int32_t>& precios) {
  DatosManager& progreso = Progreso();
  if (!Alcanza(progreso.nivelHonda, saldo, precios)) return;
  saldo -= precios[static_cast<std::size_t>(progreso.nivelHonda - 1)];
  progreso.nivelHonda += 1;
  ActualizarTextosNivelesHonda();
  if (LevelManager::levelManager) LevelManager::levelManager->ActualizarTextos();
  AudioManager::UI(2);
  Datos::datos->GuardarDatos();
}

void SistemaMejoras::CompraMejoraHondaCoins() {
  ComprarHonda(Progreso().coins, PreciosHonda().preciosMejorasHondaCoins);
  // Runs after a refused purchase too, where it just sets the controls again from the unchanged
  // balance.
  ActualizarTextosPreciosCoins();
}

void SistemaMejoras::CompraMejoraHondaDiamantes() {
  ComprarHonda(Progreso().diamantes, PreciosHonda().preciosMejorasHondaDiamantes);
  ActualizarTextosPreciosDiamantes();
}

// ---- the shown character type ----

void SistemaMejoras::ActualizarTextosNivelesPersonajes() {
  const DatosManager& progreso = Progreso();
  const std::size_t t = static_cast<std::size_t>(numeroMejora);
  const std::int32_t nivel = progreso.nivelPersonaje[t];
  if (nivel == kNivelMaximo) {
    botonMejoraPersonajeCoins->SetInteractable(false);
    botonMejoraPersonajeDiamantes->SetInteractable(false);
    barImagePersonaje->SetFillAmount(1);
    preciosMejoraPersonajeTextoCoins->SetText("MAX");
    preciosMejoraPersonajeTextoDiamantes->SetText("MAX");
  } else {
    barImagePersonaje->SetFillAmount(Barra(nivel));
    preciosMejoraPersonajeTextoCoins->SetText(Precio(PreciosDe(numeroMejora).preciosMejoraPersonajeCoins, nivel));
    preciosMejoraPersonajeTextoDiamantes->SetText(
        Precio(PreciosDe(numeroMejora).preciosMejoraPersonajeDiamantes, nivel));
  }
  if (progreso.nivel < progreso.nivelRequisitoPersonaje[t]) {
    blockMejoras->SetActive(true);
    textoNivelRequisito->SetText(progreso.TextoNivelRequerido(t));
    canvasGroup->SetAlpha(kAlphaBloqueado);
  } else {
    blockMejoras->SetActive(false);
    canvasGroup->SetAlpha(1);
  }
}

void SistemaMejoras::ActualizarBotonesPersonajesCoins() {
  botonMejoraPersonajeCoins->SetInteractable(
      PersonajeAlcanza(numeroMejora, Progreso().coins, PreciosDe(numeroMejora).preciosMejoraPersonajeCoins));
}

void SistemaMejoras::ActualizarBotonesPersonajesDiamantes() {
  botonMejoraPersonajeDiamantes->SetInteractable(
      PersonajeAlcanza(numeroMejora, Progreso().diamantes, PreciosDe(numeroMejora).preciosMejoraPersonajeDiamantes));
}

// Checks only the level and the balance: the player level's requirement is
// kept by the controls' state and the overlay.
void SistemaMejoras::ComprarPersonaje(std::int32_t& saldo, const std::vector<std::int32_t>& precios, Text* textoSaldo) {
  std::int32_t& nivel = Progreso().nivelPersonaje[static_cast<std::size_t>(numeroMejora)];
  if (!Alcanza(nivel, saldo, precios)) return;
  saldo -= precios[static_cast<std::size_t>(nivel - 1)];
  nivel += 1;
  if (textoSaldo) textoSaldo->SetText(std::to_string(saldo));
  ActualizarTextosNivelesPersonajes();
  Datos::datos->GuardarDatos();
  AudioManager::UI(2);
}

void SistemaMejoras::CompraMejoraPersonajeCoins() {
  ComprarPersonaje(Progreso().coins, PreciosDe(numeroMejora).preciosMejoraPersonajeCoins,
                   LevelManager::levelManager ? LevelManager::levelManager->textoCoins : nullptr);
  ActualizarTextosPreciosCoins();
}

void SistemaMejoras::CompraMejoraPersonajeDiamantes() {
  ComprarPersonaje(Progreso().diamantes, PreciosDe(numeroMejora).preciosMejoraPersonajeDiamantes,
                   LevelManager::levelManager ? LevelManager::levelManager->textoDiamantes : nullptr);
  ActualizarTextosPreciosDiamantes();
}

// ---- stepping and refreshing ----

void SistemaMejoras::MostrarPersonaje() {
  // numeroMejora must already be within the container; the two stepping methods check that before
  // they change it.
  imagePersonajeMejora->SetSprite(
      contenedorInformacion->personajes[static_cast<std::size_t>(numeroMejora)].spritePersonajesUI);
  // The texts may switch both controls off at the top level, so the affordability checks follow
  // and switch them on again for a type that can be upgraded.
  ActualizarTextosNivelesPersonajes();
  ActualizarTextosPreciosCoins();
  ActualizarTextosPreciosDiamantes();
}

void SistemaMejoras::AdelanteMejoraPersonaje() {
  if (numeroMejora >= cantidadPersonajes - 1) return;
  numeroMejora += 1;
  MostrarPersonaje();
  if (numeroMejora == cantidadPersonajes - 1) botonAdelanteMejoraPersonaje->SetInteractable(false);
  if (numeroMejora > 0) botonAtrasMejoraPersonaje->SetInteractable(true);
  AudioManager::UI(1);
}

void SistemaMejoras::AtrasMejoraPersonaje() {
  if (numeroMejora <= 0) return;
  numeroMejora -= 1;
  MostrarPersonaje();
  if (numeroMejora == 0) botonAtrasMejoraPersonaje->SetInteractable(false);
  botonAdelanteMejoraPersonaje->SetInteractable(true);
  AudioManager::UI(0);
}

// One coin balance pays for the slingshot, the characters and the cards, so a change has to be
// tested on all three. The card shop may be unset.
void SistemaMejoras::ActualizarTextosPreciosCoins() {
  ActualizarBotonesHondaCoins();
  ActualizarBotonesPersonajesCoins();
  if (comprarCartas) comprarCartas->ActualizarBotonesCoins();
}

void SistemaMejoras::ActualizarTextosPreciosDiamantes() {
  ActualizarBotonesHondaDiamantes();
  ActualizarBotonesPersonajesDiamantes();
  if (comprarCartas) comprarCartas->ActualizarBotonesDiamantes();
}

void SistemaMejoras::AnimacionesMenu() {
  // A loop count of -1 repeats without end, so this is started once, from OnFirstFrame, and not at
  // each change of type.
  Tween::Scale(imagePersonajeMejora->Object(), 1.1f, 1).SetLoops(-1, LoopType::kYoyo);
  Tween::Scale(hondaUI->Object(), 1.1f, 1).SetLoops(-1, LoopType::kYoyo);
}
