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
// Built for the level objects, ahead of the rest of the HUD: SumarExp (the
// experience of a match, expTemporal) and Ganar (the win test). The win
// routine Ganaste is not built yet: it waits its first second and shows
// nothing; winRoutinesStarted counts its starts for tools and tests.
//
// textoScore is authored with the scene and must be set before the object
// becomes active.
#pragma once

#include "platform/routine.h"
#include "platform/scene.h"

class Text;

class UIManager : public Component {
 public:
  static inline UIManager* uIManager = nullptr;

  Text* textoScore = nullptr;
  bool activadorScore = true;  // no pulse is running
  float expTemporal = 0;       // experience gathered in this attempt, not yet banked
  int winRoutinesStarted = 0;  // Ganaste starts since the scene was loaded

  // textoScore = GameManager::gameManager->score in decimal, then the pulse.
  void ActualizarTextoScore();
  void AnimarTextoScore();
  // Adds to expTemporal while the stored player level is at most 14 (a
  // match with no progress record counts as a new player's).
  void SumarExp(int sumarExp);
  // An enemy died and left the enemies group: the win routine starts when
  // the group has no child left.
  void Ganar();
  // Not built yet: the win sequence's first step (the continue controls).
  TimedRoutine Ganaste();
  // Starts the loss routine. Not built yet: does nothing.
  void PerdisteCorutina() {}

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};
