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
  // Enables the type's colliders and sets the circle's radius and the box's
  // size (sizes are set whether or not the collider is enabled).
  void TipoDeColider();

  const ObjectosExtrasSo& Tipo() const;
  // The running pulse (an empty handle before the first Entrada).
  const TweenHandle& Pulso() const { return pulse_; }

 private:
  TweenHandle pulse_;
};
