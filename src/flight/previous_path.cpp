#include "flight/previous_path.h"

#include "flight/ball.h"
#include "menu/level_manager.h"
#include "platform/trail.h"

void PreviousPath::OnFirstFrame() {
  puntos.clear();
  puntos.reserve(kPuntos);
  for (int k = 0; k < kPuntos; ++k) {
    SceneObject& dot = prefapPunto.Instantiate(Object().GetScene());
    dot.SetActive(false);
    puntos.push_back(&dot);
  }
}

void PreviousPath::Follow(const Ball& ball) {
  Clear();
  ball_ = &ball;
  nivel_ = LevelManager::nivel;
  PutDot(ball.Object().Position().xy());
}

void PreviousPath::Clear() {
  for (int k = 0; k < shown_; ++k) puntos[static_cast<std::size_t>(k)]->SetActive(false);
  shown_ = 0;
  ball_ = nullptr;
}

void PreviousPath::OnFrame() {
  if (shown_ > 0 && nivel_ != LevelManager::nivel) Clear();
  if (!ball_) return;
  // The trail goes out at the first contact, in fast water and at the
  // explosion: what follows is no longer the throw's own path.
  if (!ball_->Object().ActiveInHierarchy() || !ball_->trailRenderer->Enabled() || shown_ >= kPuntos) {
    ball_ = nullptr;
    return;
  }
  const Vec2 at = ball_->Object().Position().xy();
  if ((at - last_).SqrLength() >= kSpacing * kSpacing) PutDot(at);
}

void PreviousPath::PutDot(Vec2 at) {
  if (shown_ >= static_cast<int>(puntos.size())) return;
  SceneObject& dot = *puntos[static_cast<std::size_t>(shown_++)];
  dot.SetPosition({at.x, at.y, 0});
  dot.SetActive(true);
  last_ = at;
}
