#include "objects/bloques.h"

#include <cmath>

#include "flight/game_manager.h"
#include "hud/score_popups.h"
#include "hud/ui_manager.h"
#include "level/object_polling_so.h"
#include "menu/audio_manager.h"
#include "objects/bloque_formas.h"
#include "platform/physics.h"

const BloquesSo& Bloques::Tipo() const {
  return GameManager::gameManager->objectPollingSO->contenedorTipoBloques.at(static_cast<std::size_t>(tipoDeSprite));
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
  // position and rotation locked, gravity 0. Such a block stands as a static
  // body, which the release makes dynamic; a free block is dynamic at once.
  const bool locked = rb->IsKinematic();
  unsigned locks = kFreezeNone;
  if (locked) {
    locks = kFreezePosition;
    congelarRotacion = true;
    rb->SetGravityScale(0);
  } else {
    rb->SetGravityScale(1);
  }
  if (congelarRotacion) locks |= kFreezeRotation;
  rb->SetConstraints(locks);
  rb->SetBodyType(locked ? BodyType::Static : BodyType::Dynamic);

  TipoDeColider();
  MostrarSujecion(locked);
}

// The chains hang in world axes whatever the block's rotation: each one's
// place and turn are given in the block's own frame, turned back.
void Bloques::MostrarSujecion(bool locked) {
  const BloquesSo& tipo = Tipo();
  if (sujecion) {
    sujecion->Object().SetActive(locked && tipo.spriteSujecion);
    if (locked && tipo.spriteSujecion) sujecion->SetSprite(tipo.spriteSujecion);
  }
  std::vector<Vec2> pies;
  if (locked && colgado) {
    Vec2 caja = tipo.boxColider      ? tipo.boxColiderSize
                : tipo.circleColider ? Vec2{2 * tipo.circleColiderSize, 2 * tipo.circleColiderSize}
                                     : Vec2{1, 1};
    const float giro = Object().Rotation();
    const float c = std::fabs(std::cos(giro * kDegToRad)), s = std::fabs(std::sin(giro * kDegToRad));
    pies = AnclajesCadena(caja.x * c + caja.y * s, caja.x * s + caja.y * c);
    for (std::size_t i = 0; i < cadenas.size() && i < pies.size(); ++i) {
      if (!cadenas[i]) continue;
      SceneObject& cadena = cadenas[i]->Object();
      cadena.SetLocalPosition(Vec3(Rotate(pies[i], -giro), 0));
      cadena.SetLocalRotation(-giro);
    }
  }
  for (std::size_t i = 0; i < cadenas.size(); ++i)
    if (cadenas[i]) cadenas[i]->Object().SetActive(i < pies.size());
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

// The impact sound comes after the other rules, so a hard hit that breaks
// the block plays its break sound and then its impact sound.
void Bloques::OnContactBegin(const Contact& contact) {
  const BloquesSo& tipo = Tipo();
  const float v2 = contact.relativeVelocity.SqrLength();
  if (v2 > static_cast<float>(damage)) {
    BloquesExplosion();
  } else if (v2 > 9.f) {
    spriteRenderer->SetSprite(tipo.spriteDamage);
    Liberar();
  } else if (v2 > 0.1f) {
    Liberar();
  }
  if (v2 >= 15.f) {
    AudioManager::Efecto(tipo.audioImpacto);
    // Dust and splinters where it was struck, more the harder: full from
    // four times the sounding impact.
    GameManager::gameManager->objectPollingSO->SpawnPolvo(contact.point, -contact.normal, DebrisSprite(),
                                                          (v2 - 15.f) / 45.f);
  }
}

// Each test stands on its own; the tags exclude one another.
void Bloques::OnTriggerBegin(Collider& other) {
  if (other.CompareTag(GameManager::tagLimites)) {
    spriteRenderer->SetEnabled(false);
    MostrarSujecion(false);
    DesactivarComponentes();
  }
  if (other.CompareTag(GameManager::tagWater)) {
    if (rb->Velocity().SqrLength() >= 25.f) {
      GameManager::gameManager->objectPollingSO->SpawnParticulas(Object().LocalPosition().xy(), 0);
      AudioManager::Efecto(4);
      Liberar();
    }
    rb->SetMass(1);
  }
  if (other.CompareTag(GameManager::tagExplosiones)) Liberar();
  if (other.CompareTag(GameManager::tagHabilidad4)) BloquesExplosion();
}

// Stopping comes before the points and the debris: from there on the block
// meets nothing, so later events of the same step pass it by.
void Bloques::BloquesExplosion() {
  spriteRenderer->SetEnabled(false);
  AudioManager::Efecto(Tipo().audioexplosion);
  UIManager::uIManager->SumarExp(5);
  DesactivarComponentes();
  ShowPoints(Object().LocalPosition().xy(), GameManager::gameManager->PuntosBloques(), ScorePopups::Kind::kBloque);
  SpawnDebris();
  Object().SetActive(false);
}

void Bloques::Liberar() {
  MostrarSujecion(false);
  rb->SetConstraints(kFreezeNone);
  rb->SetGravityScale(1);
  if (rb->GetBodyType() == BodyType::Static) rb->SetBodyType(BodyType::Dynamic);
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
  GameManager::gameManager->objectPollingSO->SpawnParticulasBloques(Object().LocalPosition().xy(), DebrisSprite());
}

SpriteRef Bloques::DebrisSprite() const {
  return spritesDeParticulas->fondos.at(static_cast<std::size_t>(Tipo().spriteParticula));
}
