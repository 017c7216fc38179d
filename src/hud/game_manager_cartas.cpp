#include "hud/game_manager_cartas.h"

#include "core/tween_ids.h"
#include "platform/tween.h"
#include "platform/ui_rect.h"

void GameManagerCartas::OnCreate() { gameManagerCartas = this; }

void GameManagerCartas::OnDestroy() {
  if (gameManagerCartas == this) gameManagerCartas = nullptr;
}

void GameManagerCartas::AnimacionHudPersonaje(float y, float delay) {
  Tween::AnchorPosY(*hudPersonajes, y, 0.2f).SetDelay(delay).SetId(TweenIds::kCardBarSlide);
}
