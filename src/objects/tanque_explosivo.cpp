#include "objects/tanque_explosivo.h"

// Arming, in this order: the blink timeline, the armed flag, the tank's
// shape and a dynamic body (whatever the record said), the blast off, the
// sprites opaque white. Until the blink's first switch the tank keeps the
// sprite it has (the resting one after leaving play).
void TanqueExplosivo::Entrada() {
  secuencia.Kill();
  secuencia = Tween::Sequence();
  secuencia.InsertCallback(1.5f, [this] { spriteRenderer->SetSprite(spritesAnim->spriteDefault); })
      .InsertCallback(2.5f, [this] { spriteRenderer->SetSprite(spritesAnim->spriteDefault2); })
      .SetLoops(-1, LoopType::kRestart)
      .SetTarget(*this);
  cambioSprite = true;
  boxCollider2D->SetEnabled(true);
  rb->SetKinematic(false);
  pointEffector2D->SetEnabled(false);
  spriteOjosExplosion->SetEnabled(false);
  spriteRenderer->SetColor({1, 1, 1, 1});
  spriteOjosExplosion->SetColor({1, 1, 1, 1});
}

void TanqueExplosivo::Salida() {
  boxCollider2D->SetEnabled(false);
  rb->SetKinematic(true);
  rb->Sleep();
  collider2d->SetEnabled(false);
  pointEffector2D->SetEnabled(false);
  Object().SetLocalScale({1, 1, 1});
  spriteRenderer->SetSprite(spritesAnim->spriteDefault);
  Object().SetActive(false);
}
