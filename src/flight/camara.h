// The game camera's controller, on the camera's object. One per match scene,
// reachable as Camara::camara. The camera looks at the play plane from
// z = -10; its field of view is the zoom (100 to 112 degrees) and its height
// follows the zoom: (field of view - 112) * 0.25, so 0 at 112 and -3 at 100.
//
// Steps:
//   OnCreate      Camara::camara = this; position under its parent
//                 (0, -3, -10); field of view 100;
//   OnFirstFrame  Resetear();
//   OnFrame       in this order:
//                 1. activador3: the height is taken from the field of view
//                    (so a zoom shows in the height from the next frame);
//                 2. pelota and activador: SmoothCamera;
//                 3. a press begun this frame, with activador2 and the game
//                    running: the follow stops, touchStart = the pointer's
//                    viewport point;
//                 4. two touches down, with activador2 and the game
//                    running: the follow stops, Zooom by the change of the
//                    squared distance between them times 0.0001 (spreading
//                    zooms in). Otherwise, the pointer held (button or one
//                    finger): without activador2 the step ends here; with
//                    the game running the follow stops and the camera moves
//                    by touchStart minus the pointer's viewport point, every
//                    frame the press lasts, x kept within minX .. maxX and
//                    easing into them over their last unit;
//                 5. activador2 and the game running: Zooom by the scroll
//                    wheel axis times 10;
//   OnDestroy     clears Camara::camara.
// Presses that the interface took (a card, a control) are not the camera's:
// they neither stop the follow nor pan, and their touches do not pinch.
//
// Resetear glides for 1.5 s to the level's start view (x 6, height tied to
// the level's field of view) with every flag off; its completion runs
// CamaraEmpezar, which switches follow, player control and the height tie
// on, slides the card bar in and takes the level's bounds. The flags are
// also set from outside: the match controller on a pick, the slingshot while
// aiming and at a throw, the characters after a launch and at a tap.
//
// mainCamera is the Camera on the same object unless the scene sets another
// before the object becomes active.
#pragma once

#include "platform/math.h"
#include "platform/scene.h"

class Camera;
struct ContenedorDatos;

class Camara : public Component {
 public:
  static inline Camara* camara = nullptr;

  SceneObject* pelota = nullptr;  // the character to follow
  float altura = 0;
  float pX = 0;
  float currentVelocity = 0;
  bool activador = false;   // follow the character
  bool activador2 = false;  // the player may pan and zoom
  bool activador3 = false;  // tie the height to the zoom
  Vec3 touchStart;          // viewport point where the current press began
  ContenedorDatos* contenedorDatos = nullptr;
  float minX = 0;
  float maxX = 0;
  Camera* mainCamera = nullptr;

  // Flags off, no target; glides position and field of view to the level's
  // start view over 1.5 s, then CamaraEmpezar.
  void Resetear();
  // Flags on, card bar in, bounds = level minX + 1 .. maxX.
  void CamaraEmpezar();
  // A launch's zoom pulse: from a field of view v of 102 or more, to v - 2
  // over 0.5 s and back to v over 1 s after a delay of 1 s; below 102
  // nothing.
  void AumentoLanzar();
  // Field of view - increment, within 100 .. 112 and easing into them over
  // their last 2 degrees; x kept within the bounds.
  void Zooom(float increment);
  // One step of the follow: x smoothed toward the character's x + 12 held
  // within the bounds (smooth time 0.3 s), so that it slows into a bound,
  // at the current height.
  void SmoothCamera();
  // Tweens the camera's x to 6 over 1 s.
  void VolverCamaraInicio();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  // Step 4 of the frame; false when the frame's step ends there.
  bool PinchOrPan();
};
