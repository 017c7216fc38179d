#include "hud/ui_manager.h"

#include <string>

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
