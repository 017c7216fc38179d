// The level builder's build, clear and rebuild timelines: VaciarVariables,
// IniciarStart, the placement routine ActivarTodo, DesactivarTodo and
// ResetearTodos. The per-kind steps are in object_polling_pools.cpp.
#include "data/contenedor_datos.h"
#include "level/object_polling_so.h"
#include "menu/level_manager.h"
#include "platform/material.h"
#include "platform/physics.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/tween.h"

const NivelesSo& ObjectPollingSO::CurrentLevel() const {
  return contenedorDatos->niveles[static_cast<std::size_t>(LevelManager::nivel - 1)];
}

std::function<void()> ObjectPollingSO::WhileRemembered(std::function<void()> step) {
  return [this, step = std::move(step), at = forgetCount] {
    if (forgetCount == at) step();
  };
}

void ObjectPollingSO::VaciarVariables() {
  ++forgetCount;
  listaBloques.clear();
  listaEnemigos.clear();
  listaTanques.clear();
  listaGlobos.clear();
  listaObjectosExtras.clear();
  listaGrassInteractive.clear();
  listaSpriteShape.clear();
  listaSpriteShapeEdgesColliders.clear();
  posicionRespawn = nullptr;
  cantidadSpriteShapes = 0;
  cantidadEdgeCollider = 0;
  terrainNextStep = 0;
  terrainRoutine = RoutineHandle();
  poolP.clear();
}

void ObjectPollingSO::IniciarAwake() {
  VaciarVariables();
  PoolParticulas();
}

void ObjectPollingSO::IniciarStart() {
  // Material values outlive scenes: start the reveal from fully dissolved.
  shadersSo.IniciarStart();
  posicionRespawn = &SceneManager::ActiveScene().CreateObject("Bloques");
  Tween::MaterialFloat(shadersSo.materialSpriteDesaparecer, shadersSo.spriteDesaparecerID, 1, 1)
      .SetDelay(1.5f)
      .OnComplete(WhileRemembered([] { Physics::SetSimulationMode(SimulationMode::Fixed); }));
  Tween::MaterialFloat(shadersSo.materialGrassInteractive, shadersSo.dissolveGrassInteractiveID, 1, 1).SetDelay(1.5f);
  Routines::Start(ActivarTodo());
  ComprobarListaSpriteShapes();
  AnimacionesSpriteShapeArriba();
}

// The wait keeps the placement out of the frame of IniciarStart: the match
// controller creates the enemies group after IniciarStart returns.
TimedRoutine ObjectPollingSO::ActivarTodo() {
  co_await Wait(0.1f);
  PoolingBloques();
  PoolingEnemigos();
  PoolingTanques();
  PoolingGlobos();
  PoolingObjectosExtras();
  PoolingGrassInteractive();
}

void ObjectPollingSO::DesactivarTodo() {
  DesactivarPoolingBloques();
  DesactivarEnemigos();
  DesactivarTanques();
  DesactivarBananas();
  DesactivarGlobos();
  DesactivarObjectosExtras();
  DesactivarGrassInteractive();
  Routines::Start(ActivarTodo());
  Tween::MaterialFloat(shadersSo.materialSpriteDesaparecer, shadersSo.spriteDesaparecerID, 1, 0.7f)
      .SetDelay(0.5f)
      .OnComplete(WhileRemembered([] { Physics::SetSimulationMode(SimulationMode::Fixed); }));
  Tween::MaterialFloat(shadersSo.materialGrassInteractive, shadersSo.dissolveGrassInteractiveID, 1, 0.3f)
      .SetDelay(0.5f);
}

void ObjectPollingSO::ResetearTodos() {
  // A restart while the terrain still comes in (its routine now stopped)
  // would otherwise leave the level without ground, or hidden.
  FinishCutTerrain();
  // The game never steps the world itself: it stands still until the
  // dissolve-in that DesactivarTodo starts has completed.
  Physics::SetSimulationMode(SimulationMode::Script);
  Tween::MaterialFloat(shadersSo.materialSpriteDesaparecer, shadersSo.spriteDesaparecerID, 0, 0.7f)
      .OnComplete(WhileRemembered([this] { DesactivarTodo(); }));
  Tween::MaterialFloat(shadersSo.materialGrassInteractive, shadersSo.dissolveGrassInteractiveID, 0, 0.3f);
  PoolingParticulasBloques();
}
