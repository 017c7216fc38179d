// The runtime configuration asset (content/configuracion.json), applied by
// the menu controller's creation step each time the menu scene is created,
// before anything else of the menu is built.
//
// IniciarAwake, in this order: the tween facility's capacities
// (cantidadAnimacionesInicial tweens, cantidadSecuenciasInicial sequences),
// the vertical sync count, the target frame rate, the 2D physics stepping
// mode. A new asset holds 50 and 15 as the two capacities.
#pragma once

#include <cstdint>

#include "platform/physics.h"

struct ConfiguracionSo {
  enum class vSyncCount { DontSync = 0, EveryVBlank = 1, EverySecondVBlank = 2 };

  // 0 fixed interval, 1 once per frame, 2 only when the code asks.
  SimulationMode simulationMode2D = SimulationMode::Script;
  std::int32_t targetFrameRate = 60;
  vSyncCount SyncCount = vSyncCount::EveryVBlank;
  std::int32_t cantidadAnimacionesInicial = 50;
  std::int32_t cantidadSecuenciasInicial = 15;

  void IniciarAwake() const;
};
