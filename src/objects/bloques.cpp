#include "objects/bloques.h"

#include "flight/game_manager.h"
#include "level/object_polling_so.h"

const BloquesSo& Bloques::Tipo() const {
  return GameManager::gameManager->objectPollingSO->contenedorTipoBloques.at(
      static_cast<std::size_t>(tipoDeSprite));
}

// The placement has already set the body's kinematic flag and rotation lock
// from the record; they are read back here before being rewritten, so the
// order of the steps matters.
void Bloques::Entrada() {
  const BloquesSo& tipo = Tipo();
  damage = tipo.damage;
  spriteRenderer->SetSprite(tipo.spriteBase);
  spriteRenderer->SetEnabled(true);

  DesactivarComponentes();
  congelarRotacion = (rb->Constraints() & kFreezeRotation) != 0;
  rb->SetMass(1.5f);

  // A kinematic record means "stand locked where placed until released":
  // the body becomes dynamic below, held by its position locks and gravity
  // 0, with its rotation locked too.
  unsigned locks = kFreezeNone;
  if (rb->IsKinematic()) {
    locks = kFreezePosition;
    congelarRotacion = true;
    rb->SetGravityScale(0);
  } else {
    rb->SetGravityScale(1);
  }
  if (congelarRotacion) locks |= kFreezeRotation;
  rb->SetConstraints(locks);
  rb->SetKinematic(false);

  TipoDeColider();
}

void Bloques::Salida() {
  if (spriteRenderer->Enabled() && Object().ActiveInHierarchy()) SpawnDebris();
  DesactivarComponentes();
}

void Bloques::DesactivarComponentes() {
  rb->SetGravityScale(0);
  rb->Sleep();
  polygonCollider->SetEnabled(false);
  circleCollider->SetEnabled(false);
  boxCollider->SetEnabled(false);
}

void Bloques::TipoDeColider() {
  const BloquesSo& tipo = Tipo();
  polygonCollider->SetEnabled(tipo.polyColider);
  circleCollider->SetEnabled(tipo.circleColider);
  circleCollider->SetRadius(tipo.circleColiderSize);
  boxCollider->SetEnabled(tipo.boxColider);
  boxCollider->SetSize(tipo.boxColiderSize);
}

// Blocks stand in the "Bloques" group at the origin, so the local position
// is the world position the effect expects.
void Bloques::SpawnDebris() {
  const BloquesSo& tipo = Tipo();
  SpriteRef sprite = spritesDeParticulas->fondos.at(static_cast<std::size_t>(tipo.spriteParticula));
  GameManager::gameManager->objectPollingSO->SpawnParticulasBloques(Object().LocalPosition().xy(),
                                                                    sprite);
}
