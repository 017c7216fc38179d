// A balloon (the balloon template, level builder slot 3). The level builder
// sets tipoDeGlobo and the position of a pooled balloon, calls Entrada and
// activates it. Entrada enables the collider and gives the balloon scale 1,
// an opaque white sprite and its type's idle frame.
//
// It pops (Explosion) on a contact at a squared relative speed of 1 or more,
// and on an overlap with a trigger tagged "Explosiones", "Habilidad4" or
// "Habilidad5": collider off, swelling to 1.3 and fading over 0.5 s while
// its type's frames play. A popped balloon stays active, invisible and
// without a collider until the next rebuild; it gives no points and no sound.
//
// The type is GameManager::gameManager->objectPollingSO->
// contenedorTiposGlobos[tipoDeGlobo], a frame animation whose fondos[0] is
// the idle sprite.
#pragma once

#include "level/fondos_so.h"
#include "platform/collider.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/sprite.h"

class Globos : public Component {
 public:
  SpriteRenderer* spriteRenderer = nullptr;
  CapsuleCollider* capsuleCollider2D = nullptr;
  ColorF color{1, 1, 1, 1};
  int tipoDeGlobo = 0;  // index into contenedorTiposGlobos, set by placement

  void Entrada();
  void Explosion();

  // The balloon's type.
  const FondosSo& Tipo() const;

 protected:
  void OnContactBegin(const Contact& contact) override;
  void OnTriggerBegin(Collider& other) override;
};
