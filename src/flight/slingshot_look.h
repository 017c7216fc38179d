// The slingshot's moving drawing, on the slingshot's root. Each frame, in
// the per-frame step (after the aim of the input phase, so the bands meet
// the pouch where the player holds it), each band's sprite is turned from
// its prong toward the pouch and stretched to reach it, and the seat is kept
// upright so that a loaded character does not turn with the pouch. During
// the 0.25 s return to rest the pouch is moved by a tween, which runs after
// this step: the bands follow it one frame late.
//
// The band objects themselves (Honda::rotacionIzquierda, rotacionDerecha)
// keep the rotation the slingshot gives them; only the sprite objects under
// them are turned and scaled. All pointers are set by the slingshot's
// template and point into the same tree.
#pragma once

#include "platform/scene.h"

class SlingshotLook : public Component {
 public:
  struct Band {
    SceneObject* sprite = nullptr;  // at the prong; the sprite reaches out along its -x
    float length = 1;               // the sprite's own length, unscaled
  };
  SceneObject* cuero = nullptr;    // the pouch
  SceneObject* asiento = nullptr;  // the seat of a loaded character
  Band izquierda, derecha;

 protected:
  void OnFrame() override;
};
