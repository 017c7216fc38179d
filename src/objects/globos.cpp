#include "objects/globos.h"

#include "flight/game_manager.h"
#include "level/object_polling_so.h"
#include "platform/physics.h"
#include "platform/routine.h"
#include "platform/tween.h"

const FondosSo& Globos::Tipo() const {
  return GameManager::gameManager->objectPollingSO->contenedorTiposGlobos.at(static_cast<std::size_t>(tipoDeGlobo));
}

// A pop still running (its swelling, fade and frames) would undo the entry,
// so it ends first.
void Globos::Entrada() {
  Tween::KillTarget(Object());
  Routines::StopOwner(spriteRenderer);
  capsuleCollider2D->SetEnabled(true);
  Object().SetLocalScale({1, 1, 1});
  spriteRenderer->SetColor(color);
  spriteRenderer->SetSprite(Tipo().fondos.at(0));
}

// The collider goes off first, so the balloon pops once.
void Globos::Explosion() {
  capsuleCollider2D->SetEnabled(false);
  Tween::Scale(Object(), 1.3f, 0.5f);
  Tipo().Explosiones(*spriteRenderer);
  Tween::Alpha(*spriteRenderer, 0, 0.5f);
}

void Globos::OnContactBegin(const Contact& contact) {
  if (contact.relativeVelocity.SqrLength() >= 1.f) Explosion();
}

void Globos::OnTriggerBegin(Collider& other) {
  if (other.CompareTag(GameManager::tagExplosiones) || other.CompareTag(GameManager::tagHabilidad4) ||
      other.CompareTag(GameManager::tagHabilidad5))
    Explosion();
}
