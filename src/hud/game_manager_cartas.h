// The match's character card deck. One per match scene, reachable as
// GameManagerCartas::gameManagerCartas (set by the creation step, cleared
// when its object goes).
//
// Built so far: the card bar slide AnimacionHudPersonaje, which the camera,
// the slingshot and the outcome screens call (y 107.5 shown, -150 hidden).
// The slide carries tween identifier 3, which the restart, next-level and
// exit sweep spares. Not built yet: the first-frame step with the three card
// slots, the deal, the pages, picking and spending cards; RestarCartas and
// ResetearBotones are declared for the slingshot and the characters and do
// nothing yet.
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
  // One card of type `num` spent at a launch. Not built yet: does nothing.
  void RestarCartas(int /*num*/) {}
  // The card slots back at rest after a launch. Not built yet: does nothing.
  void ResetearBotones() {}

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};
