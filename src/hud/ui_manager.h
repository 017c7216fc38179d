// The match screen's interface controller. One per match scene, reachable as
// UIManager::uIManager (set by the creation step, cleared when its object
// goes).
//
// Built so far: the score display. ActualizarTextoScore writes the match
// score into textoScore and pulses the label (scale 1.1 and back over
// 0.2 s); one pulse runs at a time, so a score change during a pulse only
// changes the number. Not built yet: the first-frame step, the HUD slides,
// pause, restart, exit, the common HUD reset and the win and loss screens;
// PerdisteCorutina, which the last launch calls, is declared and does
// nothing yet.
//
// textoScore is authored with the scene and must be set before the object
// becomes active.
#pragma once

#include "platform/scene.h"

class Text;

class UIManager : public Component {
 public:
  static inline UIManager* uIManager = nullptr;

  Text* textoScore = nullptr;
  bool activadorScore = true;  // no pulse is running

  // textoScore = GameManager::gameManager->score in decimal, then the pulse.
  void ActualizarTextoScore();
  void AnimarTextoScore();
  // Starts the loss routine. Not built yet: does nothing.
  void PerdisteCorutina() {}

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};
