// The game camera's controller, on the camera's object. One per match scene,
// reachable as Camara::camara.
//
// Steps:
//   OnCreate      Camara::camara = this; position under its parent
//                 (0, -3, -10); field of view 100;
//   OnFirstFrame  Resetear();
//   OnDestroy     clears Camara::camara.
// Resetear glides for 1.5 s to the level's start view (x 6, height tied to
// the level's field of view) with every flag off; its completion runs
// CamaraEmpezar, which switches follow, player control and the height tie
// on, slides the card bar in and takes the level's bounds.
//
// Not built yet: the per-frame step (height, follow, pan, pinch and wheel
// zoom), SmoothCamera, Zooom and VolverCamaraInicio. Until they are, the
// flags are set by their owners but nothing reads them here. AumentoLanzar
// is declared for the characters' launch and does nothing yet.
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
  Vec3 touchStart;
  ContenedorDatos* contenedorDatos = nullptr;
  float minX = 0;
  float maxX = 0;
  Camera* mainCamera = nullptr;

  // Flags off, no target; glides position and field of view to the level's
  // start view over 1.5 s, then CamaraEmpezar.
  void Resetear();
  // Flags on, card bar in, bounds = level minX + 1 .. maxX.
  void CamaraEmpezar();
  // The zoom pulse 0.15 s after each launch. Not built yet: does nothing.
  void AumentoLanzar() {}

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
};
