// An extra object, the level's collectible candy (the extra-object template,
// level builder slot 4). The level builder sets tipoDeObjectosExtras, the
// position and carameloColeccion (the index of its record in the level's
// list) of a pooled object, calls Entrada and activates it.
//
// Entrada gives it scale 1, an opaque white sprite of its type, the type's
// colliders, and starts the pulse: the scale goes to 1.2 over 1 s and back,
// for ever, on game time. The rebuild's tween sweep ends the pulse; a new
// Entrada also replaces a pulse still running.
//
// Any trigger overlap collects it (Explosion): the pulse stops, the
// colliders go off (so it is collected once), the candy index is marked in
// GameManager::caramelos, sound 22, and it swells to 1.3 and fades over
// 0.5 s, then its object is deactivated. Its colliders are on the
// collectible layer, which the level's own objects do not meet
// (objects/layers.h): characters and what their abilities throw collect
// candies, a falling block does not.
//
// The type is GameManager::gameManager->objectPollingSO->
// contenedorObjectosExtras[tipoDeObjectosExtras].
#pragma once

#include "level/objectos_extras_so.h"
#include "platform/collider.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/tween.h"

class ObjectosExtras : public Component {
 public:
  CircleCollider* circleCollider = nullptr;  // enabled when the type's circleColider
  BoxCollider* boxCollider = nullptr;        // enabled when the type's boxColider
  SpriteRenderer* spriteRenderer = nullptr;
  ColorF color{1, 1, 1, 1};
  int tipoDeObjectosExtras = 0;  // index into contenedorObjectosExtras
  int carameloColeccion = 0;     // the candy index: the record's place in the list

  void Entrada();
  void Explosion();
  // Enables the type's colliders and sets the circle's radius and the box's
  // size (sizes are set whether or not the collider is enabled).
  void TipoDeColider();

  const ObjectosExtrasSo& Tipo() const;
  // The running pulse (an empty handle before the first Entrada).
  const TweenHandle& Pulso() const { return pulse_; }

 protected:
  // Keeps the level's own objects off the collectible layer.
  void OnCreate() override;
  void OnTriggerBegin(Collider& other) override;

 private:
  TweenHandle pulse_;
};
