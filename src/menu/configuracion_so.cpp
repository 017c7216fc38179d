/*
 * Hands the asset's values to the tween, frame pacing and physics facilities, leaving the asset
 * itself unchanged.
 */
#include "menu/configuracion_so.h"

#include "platform/time.h"
#include "platform/tween.h"

void ConfiguracionSo::IniciarAwake() const {
  Tween::SetCapacity(cantidadAnimacionesInicial, cantidadSecuenciasInicial);
  Application::SetVSyncCount(static_cast<int>(SyncCount));
  Application::SetTargetFrameRate(targetFrameRate);
  Physics::SetSimulationMode(simulationMode2D);
}
