// The match's character card deck. One per match scene, reachable as
// GameManagerCartas::gameManagerCartas (set by the creation step, cleared
// when its object goes).
//
// Built so far: the card bar slide AnimacionHudPersonaje, which the camera,
// the slingshot and the outcome screens call (y 107.5 shown, -150 hidden).
// The slide carries tween identifier 3, which the restart, next-level and
// exit sweep spares. Not built yet: the first-frame step with the three card
// slots, the deal, the pages, picking and spending cards.
//
// hudPersonajes is authored with the scene and must be set before the object
// becomes active.
#pragma once

#include "platform/scene.h"

class RectTransform;

class GameManagerCartas : public Component {
 public:
  static inline GameManagerCartas* gameManagerCartas = nullptr;

  RectTransform* hudPersonajes = nullptr;  // the card bar

  // Tweens the card bar's anchored y to `y` over 0.2 s after `delay` s.
  void AnimacionHudPersonaje(float y, float delay);
  // Not built yet: the new deal of a restart or next level (does nothing)
  // and the write-back of the counts after a win (does nothing).
  void ReiniciarTodo() {}
  void GuardarCartasRestantes() {}

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};
