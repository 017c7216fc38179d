// The player progress record: slingshot level, player level, coins,
// diamonds, the level and the card count of each character type, the level
// requirements of the types and the experience toward the next player level.
//
// A new record holds the new-player values below. The live record lives in
// DatosSO and is read and changed in place; after a change the caller asks
// Datos to write it (Datos::GuardarDatos).
//
// Properties return references: `Coins()` reads, `Coins() = n` writes.
// NivelRequisitoPersonaje is read-only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DatosManager {
  // Entries of the per-type arrays of a new record.
  static constexpr int kTiposDePersonaje = 15;

  std::int32_t nivelHonda = 1;
  std::int32_t nivel = 1;
  std::int32_t coins = 0;
  std::int32_t diamantes = 0;
  std::vector<std::int32_t> nivelPersonaje = std::vector<std::int32_t>(kTiposDePersonaje, 1);
  std::vector<std::int32_t> cantidadCartas = std::vector<std::int32_t>(kTiposDePersonaje, 0);
  std::vector<std::int32_t> nivelRequisitoPersonaje = {1, 3, 7, 11, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45};
  float expActual = 0;
  float expSiguienteNivel = 200;
  std::vector<std::string> textosNivelRequeridos = {"LEVEL 1",  "LEVEL 3",  "LEVEL 7",  "LEVEL 11", "LEVEL 15",
                                                    "LEVEL 18", "LEVEL 21", "LEVEL 24", "LEVEL 27", "LEVEL 30",
                                                    "LEVEL 33", "LEVEL 36", "LEVEL 39", "LEVEL 42", "LEVEL 45"};

  std::int32_t& NivelHonda() { return nivelHonda; }
  std::int32_t NivelHonda() const { return nivelHonda; }
  std::int32_t& Nivel() { return nivel; }
  std::int32_t Nivel() const { return nivel; }
  std::int32_t& Coins() { return coins; }
  std::int32_t Coins() const { return coins; }
  std::int32_t& Diamantes() { return diamantes; }
  std::int32_t Diamantes() const { return diamantes; }
  std::vector<std::int32_t>& NivelPersonaje() { return nivelPersonaje; }
  const std::vector<std::int32_t>& NivelPersonaje() const { return nivelPersonaje; }
  std::vector<std::int32_t>& CantidadCartas() { return cantidadCartas; }
  const std::vector<std::int32_t>& CantidadCartas() const { return cantidadCartas; }
  const std::vector<std::int32_t>& NivelRequisitoPersonaje() const { return nivelRequisitoPersonaje; }
  // What a locked type's card says it waits for: "Player level N", from its
  // requirement. The stored texts ("LEVEL N") read as a map's level to a
  // player; they stay in the file as they are.
  std::string TextoNivelRequerido(std::size_t tipo) const {
    return "Player level " + std::to_string(nivelRequisitoPersonaje[tipo]);
  }
  float& ExpActual() { return expActual; }
  float ExpActual() const { return expActual; }
  float& ExpSiguienteNivel() { return expSiguienteNivel; }
  float ExpSiguienteNivel() const { return expSiguienteNivel; }
};
