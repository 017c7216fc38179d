#include "hud/ui_manager.h"

#include <string>

#include "data/datos.h"
#include "flight/game_manager.h"
#include "platform/tween.h"
#include "platform/ui_graphics.h"

void UIManager::OnCreate() { uIManager = this; }

void UIManager::OnDestroy() {
  if (uIManager == this) uIManager = nullptr;
}

void UIManager::ActualizarTextoScore() {
  textoScore->SetText(std::to_string(GameManager::gameManager->score));
  AnimarTextoScore();
}

void UIManager::AnimarTextoScore() {
  if (!activadorScore) return;
  activadorScore = false;
  // Two passes back and forth: up to 1.1 in 0.1 s and back by 0.2 s.
  Tween::Scale(textoScore->Object(), Vec3{1.1f, 1.1f, 1.1f}, 0.1f)
      .SetLoops(2, LoopType::kYoyo)
      .OnComplete([this] { activadorScore = true; });
}

void UIManager::SumarExp(int sumarExp) {
  const bool conProgreso = Datos::datos != nullptr && Datos::datos->datosSO != nullptr;
  if (conProgreso && Datos::datos->datosSO->datosManager.nivel > 14) return;
  expTemporal += static_cast<float>(sumarExp);
}

void UIManager::Ganar() {
  if (GameManager::gameManager->enemigos->ChildCount() != 0) return;
  ++winRoutinesStarted;
  StartRoutine(Ganaste());
}

TimedRoutine UIManager::Ganaste() { co_await Wait(1.0f); }
