#include "objects/enemy.h"

#include "flight/camera_shake.h"
#include "flight/game_manager.h"
#include "hud/score_popups.h"
#include "hud/ui_manager.h"
#include "level/object_polling_so.h"
#include "menu/audio_manager.h"
#include "platform/physics.h"
#include "platform/routine.h"

namespace {
// An enemy's points show just over its head; the last one's end shakes the
// camera as a small blast would.
constexpr Vec2 kPuntosArriba{0, 0.7f};
constexpr float kSacudidaUltimo = 1.5f;
}  // namespace

const TiposDeEnemigos& Enemy::Tipo() const {
  return GameManager::gameManager->objectPollingSO->contenedorTipoEnemigos.at(static_cast<std::size_t>(tipoDeSprite));
}

// Placement puts back everything a death changes (scale, rotation, colours,
// sprites, their visibility, collider, gravity), so a pooled enemy that died
// in an earlier attempt comes back intact; a death's swelling, fade and
// frames still running would undo it, so they end first. It leaves
// cambioSprite as the cycle's start set it, which arms the light-hit eye
// change.
void Enemy::Entrada() {
  Tween::KillTarget(Object());
  Routines::StopOwner(spriteRenderer);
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

void Enemy::OnContactBegin(const Contact& contact) {
  const float v2 = contact.relativeVelocity.SqrLength();
  if (v2 > 2.5f) {
    Enemigo();
    return;
  }
  const bool fromMovingBody = contact.otherRigidbody != nullptr &&
                              contact.otherRigidbody->GetBodyType() == BodyType::Dynamic;
  if (cambioSprite && v2 > 0.3f && fromMovingBody) {
    cambioSprite = false;
    secuencia.Kill();
    CambiarSprite(3);
  }
}

// The speed is read before the death puts the body to sleep (which drops
// it to zero), so a fast fall into the water shows its splash.
void Enemy::OnTriggerBegin(Collider& other) {
  const bool water = other.CompareTag(GameManager::tagWater);
  const float speed2 = rb->Velocity().SqrLength();
  if (water || other.CompareTag(GameManager::tagLimites)) Enemigo();
  if (water && speed2 >= 9.f)
    GameManager::gameManager->objectPollingSO->SpawnParticulas(Object().LocalPosition().xy(), 0);
  if (other.CompareTag(GameManager::tagHabilidad4) || other.CompareTag(GameManager::tagHabilidad5)) Enemigo();
}

// In this order: the eyes go, the explosion frames start on the body and
// its colour is then the type's (the animation's first step sets its own);
// the body swells by its size class and fades; the collider goes off before
// the sound, so nothing meets the enemy again; it leaves the enemies group
// before the win test counts it; points, win test, experience. What shows
// the death besides (its points where it died, a flash of its colour and,
// for the last enemy, rays and a jolt of the camera) changes nothing of it.
void Enemy::Enemigo() {
  GameManager& gm = *GameManager::gameManager;
  secuencia.Kill();
  spriteRendererOjos->SetEnabled(false);
  gm.explosiones->Explosiones(*spriteRenderer);
  spriteRenderer->SetColor(Tipo().colorExplosion.ToColorF());
  const Vec3 s = Object().LocalScale();
  const Vec3 g = boxCollider2D->Size().x <= 1.1f ? sizeEnemigoChico : sizeEnemigoGrande;
  Tween::Scale(Object(), s + g, 0.5f);
  Tween::Alpha(*spriteRenderer, 0, 0.5f).SetDelay(0.5f);
  DesactivarComponentes();
  AudioManager::Efecto(12);
  Object().SetParent(nullptr, true);
  const std::int32_t puntos = gm.Puntos();
  const bool ultimo = gm.enemigos != nullptr && gm.enemigos->ChildCount() == 0;
  const Vec2 at = Object().Position().xy();
  ShowPoints(at + kPuntosArriba, puntos, ultimo ? ScorePopups::Kind::kUltimoEnemigo : ScorePopups::Kind::kEnemigo);
  gm.objectPollingSO->SpawnDestello(at, Tipo().colorExplosion.ToColorF(), ultimo);
  if (ultimo) ShakeCamera(kSacudidaUltimo);
  UIManager::uIManager->Ganar();
  UIManager::uIManager->SumarExp(20);
}
