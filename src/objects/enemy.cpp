#include "objects/enemy.h"

#include "flight/game_manager.h"
#include "level/object_polling_so.h"

const TiposDeEnemigos& Enemy::Tipo() const {
  return GameManager::gameManager->objectPollingSO->contenedorTipoEnemigos.at(
      static_cast<std::size_t>(tipoDeSprite));
}

// Placement puts back everything a death changes (scale, rotation, colours,
// sprites, their visibility, collider, gravity), so a pooled enemy that died
// in an earlier attempt comes back intact.
void Enemy::Entrada() {
  Object().SetLocalScale({1, 1, 1});
  DesactivarComponentes();
  Object().SetRotation(0);
  spriteRenderer->SetEnabled(true);
  spriteRendererOjos->SetEnabled(true);
  spriteRenderer->SetColor(color);
  spriteRendererOjos->SetColor(color);
  const TiposDeEnemigos& tipo = Tipo();
  spriteRenderer->SetSprite(tipo.spriteEnemigos.at(0));
  spriteRendererOjos->SetSprite(tipo.spriteEnemigos.at(1));
  ActivarComponentes();
  cambioSprite = false;
}

// The eye cycle: callbacks at 1 s and 2 s behind a 1 s lead-in that every
// pass replays, so each 3 s pass shows eye sprite 1 at 2 s and sprite 2 at
// 3 s. Eyes: 1 from placement, 2 from 3 s, 1 from 5 s, 2 from 6 s, ...
void Enemy::ActivarComponentes() {
  // A cycle left running (placed twice without a tween sweep between) would
  // fight the new one over the eye sprite.
  secuencia.Kill();
  secuencia = Tween::Sequence();
  secuencia.InsertCallback(1, [this] { CambiarSprite(1); })
      .InsertCallback(2, [this] { CambiarSprite(2); })
      .SetDelay(1)
      .SetLoops(-1, LoopType::kRestart)
      .SetTarget(*this);
  cambioSprite = true;
  rb->SetGravityScale(rb->IsKinematic() ? 0.f : 1.f);
  boxCollider2D->SetEnabled(true);
}

void Enemy::DesactivarComponentes() {
  boxCollider2D->SetEnabled(false);
  rb->SetGravityScale(0);
  rb->Sleep();
}

void Enemy::Salida() { DesactivarComponentes(); }

void Enemy::CambiarSprite(int a) {
  spriteRendererOjos->SetSprite(Tipo().spriteEnemigos.at(static_cast<std::size_t>(a)));
}

void Enemy::OnActivate() {
  // Without a match controller (a template shown on its own) there is no
  // type catalogue to read; the collider keeps its template size.
  if (!GameManager::gameManager || !GameManager::gameManager->objectPollingSO) return;
  boxCollider2D->SetSize(Tipo().sizeBoxCollider2D);
}
