// UIManager: the HUD's slides, the common HUD reset, pause and resume,
// restart and leaving the match.
#include <cstddef>

#include "core/tween_sweep.h"
#include "data/contenedor_datos.h"
#include "flight/camara.h"
#include "flight/game_manager.h"
#include "hud/game_manager_cartas.h"
#include "hud/leave_match.h"
#include "hud/ui_manager.h"
#include "level/object_polling_so.h"
#include "menu/audio_manager.h"
#include "menu/level_manager.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/routine.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {
constexpr float kMove = 0.5f;  // every move of a control or panel here
constexpr float kHudDelay = 1.5f;
constexpr Vec2 kControl2Parked{180, 125};

void SetActive(Component& c, bool on) { c.Object().SetActive(on); }
}  // namespace

// The first time the panels start from where the layout put them; after a
// reset, from where ReiniciarHud parked them.
void UIManager::HudAnimacion() {
  Tween::AnchorPosX(*hud, hudVector.x, kMove).SetDelay(kHudDelay).SetEase(contenedorDatos->animacionCurve0);
  Tween::AnchorPosX(*hudScore, kHudScoreShownX, kMove).SetDelay(kHudDelay).SetEase(contenedorDatos->animacionCurve0);
}

void UIManager::ReiniciarHud() {
  if (pause->ActiveSelf()) PauseSalir();
  if (perdiste->Object().ActiveSelf())
    Tween::AnchorPosY(*perdiste, kPerdisteGoneY, kMove).OnComplete([this] { SetActive(*perdiste, false); });
  if (hudScoreMenuGanaste->Object().ActiveSelf()) SetActive(*hudScoreMenuGanaste, false);
  Button& continuar = *botonActivables[2];
  if (continuar.Object().ActiveSelf()) {
    SetActive(continuar, false);
    Control(2).SetAnchoredPosition(kControl2Parked);
  }
  botonActivables[1]->SetInteractable(true);
  botonActivables[3]->SetInteractable(false);
  SetActive(*hud, true);
  SetActive(*hudScore, true);
  Tween::AnchorPosX(Control(0), 180, kMove);
  Tween::AnchorPosY(Control(1), -110, kMove);
  Tween::AnchorPosX(Control(3), -150, kMove);
  estrellas->SetActive(false);
  for (std::size_t i = 0; i < start.size(); ++i) {
    SetActive(*start[i], false);
    start[i]->Object().SetLocalScale({0, 0, 0});
    startVacias[i]->Object().SetLocalScale({1, 1, 1});
  }
  hud->SetAnchoredPosition({-hudVector.x, hudVector.y});
  hudScore->SetAnchoredPositionX(kHudScoreParkedX);
  Tween::AnchorPosY(*coinsRectCoins, kCoinsGoneY, kMove).OnComplete([this] { SetActive(*coinsRectCoins, false); });
  awardedStars = 0;
  awardedCoins = 0;
  HudAnimacion();
  GameManagerCartas::gameManagerCartas->ReiniciarTodo();
}

// With the time scale at 0 the physics, the tweens and the waits of the
// timed routines stand still.
void UIManager::PauseEntrar() {
  GameManager::juegoEstado = false;
  Time::SetTimeScale(0);
  pause->SetActive(true);
  SetActive(*botonActivables[1], false);
  SetActive(*hud, false);
  SetActive(*hudScore, false);
  SetActive(*botonActivables[2], false);
  SetActive(*botonActivables[3], false);
  AudioManager::UI(1);
}

// Control 2 comes back active even in play; it stands parked out of sight.
void UIManager::PauseSalir() {
  GameManager::juegoEstado = true;
  Time::SetTimeScale(1);
  pause->SetActive(false);
  SetActive(*hud, true);
  SetActive(*hudScore, true);
  SetActive(*botonActivables[1], true);
  SetActive(*botonActivables[2], true);
  SetActive(*botonActivables[3], true);
  AudioManager::UI(1);
}

// The sweep completes what was under way (a loss panel sliding in still
// plays its sound, and ReiniciarHud then slides it out); stopping the
// routines ends a pending loss check, a pending win step, the win screen's
// star routine and the level builder's routines.
void UIManager::Reiniciar() {
  GameManager::juegoEstado = true;
  Time::SetTimeScale(1);
  expTemporal = 0;
  AudioManager::UI(1);
  TweenSweep();
  Routines::StopAll();
  ResetearScore();
  ReiniciarHud();
  GameManager::gameManager->ReiniciarPelotas();
}

// The physics is held first: nothing moves while the scene goes. The pools
// are forgotten before the sweep, so that what the sweep completes of a
// rebuild (its dissolve) acts on a forgotten level, which the level builder
// then leaves alone: the physics stays held.
void UIManager::Salir() {
  GameManager::juegoEstado = false;
  canvasGroup->SetInteractable(false);
  Physics::SetSimulationMode(SimulationMode::Script);
  Camara::camara->activador = false;
  Camara::camara->activador2 = false;
  GameManager::gameManager->objectPollingSO->VaciarVariables();
  TweenSweep();
  Routines::StopAll();
  Time::SetTimeScale(1);
  LevelManager::nivel = 0;
  if (AudioManager::audioManager && AudioManager::audioManager->musicaFondo)
    Tween::Volume(*AudioManager::audioManager->musicaFondo, 1, kMove);
  Application::ReclaimMemory();
  LeaveMatch::LoadPreviousScene();
  AudioManager::UI(1);
}
