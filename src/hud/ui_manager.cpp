// UIManager's lifecycle, the score display and the desktop habits of the
// pause. The HUD, pause, restart and exit are in ui_manager_hud.cpp, the
// experience in ui_manager_exp.cpp, the win and loss screens in
// ui_manager_outcome.cpp.
#include "hud/ui_manager.h"

#include <cassert>
#include <string>

#include "data/contenedor_datos.h"
#include "data/datos.h"
#include "flight/game_manager.h"
#include "menu/level_manager.h"
#include "platform/input.h"
#include "platform/tween.h"
#include "platform/ui.h"

void UIManager::OnCreate() { uIManager = this; }

void UIManager::OnDestroy() {
  if (uIManager == this) uIManager = nullptr;
}

RectTransform& UIManager::Control(int i) const {
  assert(i >= 0 && static_cast<std::size_t>(i) < botonActivables.size());
  return *botonActivables[static_cast<std::size_t>(i)]->Object().GetComponent<RectTransform>();
}

void UIManager::OnFirstFrame() {
  HudAnimacion();
  // Shows 0 and, since activadorScore starts true, pulses once.
  ActualizarTextoScore();
  ActualizarDatosExp();
  coinsText->SetText(std::to_string(Datos::datos->datosSO->datosManager.coins));
  MostrarNombreNivel();
}

void UIManager::MostrarNombreNivel() {
  textoMapaNivel->SetText(contenedorDatos->niveles[static_cast<std::size_t>(LevelManager::nivel - 1)].nivelMapa);
}

// Escape (a phone's back control) and a lost focus do what the pause control
// would do, only when it could be pressed and the game runs: not on the
// outcome screens, where juegoEstado is false and resuming would set the
// game running under them. There Escape leaves by the screen's exit, once
// that exit answers (the win screen's, after its reward is written).
void UIManager::OnFrame() {
  const bool back = Input::GetKeyDown(Key::kEscape);
  if (pause->ActiveSelf()) {
    if (back && botonReanudar->IsUsable()) PauseSalir();
    return;
  }
  if (back && !GameManager::juegoEstado) {
    for (Button* exit : {winExit, lossExit})
      if (exit->IsUsable()) return exit->Click();
    return;
  }
  if ((back || Input::WindowFocusLost()) && GameManager::juegoEstado && botonActivables[1]->IsUsable()) PauseEntrar();
}

void UIManager::ActualizarTextoScore() {
  textoScore->SetText(std::to_string(GameManager::gameManager->score));
  AnimarTextoScore();
}

void UIManager::AnimarTextoScore() {
  if (!activadorScore) return;
  activadorScore = false;
  // Two passes back and forth: up to 1.1 in 0.1 s and back by 0.2 s.
  Tween::Scale(textoScore->Object(), Vec3{1.1f, 1.1f, 1.1f}, 0.1f).SetLoops(2, LoopType::kYoyo).OnComplete([this] {
    activadorScore = true;
  });
}

void UIManager::ResetearScore() {
  GameManager::gameManager->score = 0;
  textoScore->SetText("0");
  textoScoreMenuGanaste->SetText("0");
  activadorScore = true;
  textoScore->Object().SetLocalScale({1, 1, 1});
}
