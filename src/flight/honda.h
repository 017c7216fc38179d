// The slingshot's pouch: the component that will aim and throw. One per
// match scene, reachable as Honda::honda; created by the match controller's
// first frame from catalogue slot 2 (flight/templates/honda_template.h).
//
// Steps:
//   OnCreate      Honda::honda = this (inside the match controller's first
//                 frame);
//   OnFirstFrame  creates the 10 trajectory dots (inactive, scales 1.5 down
//                 by 0.15 while above 1: 1.5, 1.35, 1.2, 1.05, then 0.9),
//                 puts the pouch at rest at (1.4, 0.3) under its parent and
//                 reads the power of the player's slingshot level;
//   OnDestroy     clears Honda::honda.
// ActualizarPosicionAnchor is called by the terrain routine once it has moved
// the slingshot to the level's position.
//
// Not built yet: the drag (aim, throw, cancel), the trajectory prediction,
// the return to rest and the wobble, and the elastic sound zone. Until they
// are, the pouch cannot be dragged whatever isPickable says.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/scene.h"
#include "platform/tween.h"

class Honda : public Component {
 public:
  static inline Honda* honda = nullptr;

  float radio = 3.5f;
  float force = 0;
  float rotacion = 0;
  float size = 0;
  Vec2 direction;
  Vec2 mousePos;
  Vec2 cueroInicial{1.4f, 0.3f};
  Vec2 anchorPos;  // (0, 0) until ActualizarPosicionAnchor
  SceneObject* posicionAnchor = nullptr;
  SceneObject* posicionRespawn = nullptr;  // seat of a loaded character
  SceneObject* rotacionHonda = nullptr;    // the frame
  SceneObject* rotacionIzquierda = nullptr;
  SceneObject* rotacionDerecha = nullptr;
  bool isPickable = false;
  ObjectTemplate prefapDots;
  std::vector<SceneObject*> dots;
  float potenciaHondaMaxima = 23;
  SequenceHandle animacion;

  // anchorPos = the world (x, y) of posicionAnchor.
  void ActualizarPosicionAnchor();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
};
