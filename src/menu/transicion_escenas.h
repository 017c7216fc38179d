// Scene changes behind a curtain. One instance outlives every scene change,
// so the curtain is seen across it; scenes are named relative to the active
// one in build order (+1 from the menu to the match, -1 back).
//
// TransicionEntrada(escena), in this order: the curtain's layer `canvas` is
// shown; the curtain `spriteTransicion` slides to anchored x 0 over 0.3 s
// (it then covers the screen); the scene at the active build index plus
// `escena` starts loading; unless the load is already done, the curtain
// slides back out to x -2700 over 0.3 s after a wait of 0.5 s, and the layer
// is hidden. So the curtain is in 0.3 s after the request and gone 0.8 s
// after the load began; the next change slides it in again from -2700.
// Callers stop their own tweens and routines first; nothing guards against
// a second request while one runs (the menu switches its input off first).
//
// Creation step: the first instance becomes TransicionEscenas::
// transicionEscenas and its object (a root) survives scene loads; a later
// one destroys its own object at the end of the frame and does nothing
// else. The kept instance clears the static when it is freed.
//
// spriteTransicion and canvas must be set before the object becomes active
// (menu/templates/transicion_escenas_template.h wires both).
#pragma once

#include <cstdint>

#include "platform/scene.h"

class RectTransform;

class TransicionEscenas : public Component {
 public:
  static inline TransicionEscenas* transicionEscenas = nullptr;
  // Where the curtain waits, off the screen to the left.
  static constexpr float kFuera = -2700;
  static constexpr float kDuracion = 0.3f;
  static constexpr float kEspera = 0.5f;

  RectTransform* spriteTransicion = nullptr;
  SceneObject* canvas = nullptr;
  std::int32_t escenaACargar = 0;

  void TransicionEntrada(int escena);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void CargandoEscena();
};
