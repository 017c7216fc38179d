#include "core/menu_scene.h"

#include "core/game_setup.h"
#include "data/datos.h"
#include "menu/templates/audio_manager_template.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace {
constexpr int kTweenCapacity = 50;
constexpr int kSequenceCapacity = 15;
constexpr int kVSyncCount = 1;
constexpr int kTargetFrameRate = 60;
}  // namespace

void ApplyStartConfiguration() {
  Tween::SetCapacity(kTweenCapacity, kSequenceCapacity);
  Application::SetVSyncCount(kVSyncCount);
  Application::SetTargetFrameRate(kTargetFrameRate);
  Physics::SetSimulationMode(SimulationMode::Script);
}

void BuildMenuScene(Scene& scene, LoadedGame& game) {
  ApplyStartConfiguration();
  SceneObject& datos = scene.CreateObject("Datos");
  datos.AddComponent<Datos>(&game.datosSO);
  AudioManagerTemplate(&game.audioManagerSO).Instantiate(scene);
}
