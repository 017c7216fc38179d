#include "objects/tanque_explosivo.h"

#include "flight/camera_shake.h"
#include "flight/game_manager.h"
#include "level/object_polling_so.h"
#include "menu/audio_manager.h"
#include "platform/physics.h"
#include "platform/routine.h"

namespace {
constexpr float kRadioExplosion = 2;  // the blast collider's final radius
}  // namespace

void TanqueExplosivo::OnCreate() { escalaFlash_ = spriteOjosExplosion->Object().LocalScale(); }

// Arming, in this order: the blink timeline, the armed flag, the tank's
// shape and a dynamic body (whatever the record said), the blast off, the
// sprites opaque white. Until the blink's first switch the tank keeps the
// sprite it has (the resting one after leaving play).
void TanqueExplosivo::Entrada() {
  // An explosion still running would leave play when its fade ends.
  for (TweenHandle& t : explosion_) t.Kill();
  Routines::StopOwner(spriteRenderer);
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

void TanqueExplosivo::OnContactBegin(const Contact& contact) {
  if (contact.relativeVelocity.SqrLength() > 2.5f && cambioSprite) {
    secuencia.Kill();
    cambioSprite = false;
    Tanque();
  }
}

// Two independent tests; the spin's path neither tests nor clears the armed
// flag.
void TanqueExplosivo::OnTriggerBegin(Collider& other) {
  if (other.CompareTag(GameManager::tagLimites)) Salida();
  if (other.CompareTag(GameManager::tagHabilidad4)) Tanque();
}

void TanqueExplosivo::Tanque() {
  // A tank set off again while it explodes starts over: the earlier
  // explosion's tweens and frames must not cut the new one short.
  for (TweenHandle& t : explosion_) t.Kill();
  Routines::StopOwner(spriteRenderer);

  AudioManager::Efecto(2);
  boxCollider2D->SetEnabled(false);
  collider2d->SetRadius(0);
  collider2d->SetEnabled(true);
  pointEffector2D->SetEnabled(true);
  rb->SetKinematic(true);
  rb->Sleep();
  explosion_[0] = Tween::Radius(*collider2d, kRadioExplosion, 0.5f);
  Object().SetRotation(0);

  // The flash grows from its resting scale every time; the blast circle has
  // a child of its own, so the flash's scale never reaches it.
  SceneObject& flash = spriteOjosExplosion->Object();
  flash.SetLocalScale(escalaFlash_);
  spriteOjosExplosion->SetAlpha(1);
  spriteOjosExplosion->SetEnabled(true);
  explosion_[1] = Tween::Scale(flash, 1.2f, 0.7f);
  explosion_[2] = Tween::Alpha(*spriteOjosExplosion, 0, 0.3f).SetDelay(0.5f);

  spritesAnim->Explosiones(*spriteRenderer);
  Object().SetLocalScale({0.3f, 0.3f, 1});
  explosion_[3] = Tween::Scale(Object(), 1.2f, 0.7f);
  explosion_[4] = Tween::Alpha(*spriteRenderer, 0, 0.3f).SetDelay(0.5f).OnComplete([this] { Salida(); });

  // The blast shown out to where it reaches, and felt.
  GameManager::gameManager->objectPollingSO->SpawnOnda(Object().Position().xy(), kRadioExplosion);
  ShakeCamera(kRadioExplosion);
}
