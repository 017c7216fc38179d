#include "objects/explosion_habilidad2.h"

#include "data/datos.h"
#include "data/habilidades.h"
#include "flight/camera_shake.h"
#include "flight/game_manager.h"
#include "level/object_polling_so.h"
#include "menu/audio_manager.h"
#include "platform/physics.h"
#include "platform/routine.h"
#include "platform/tween.h"

void ExplosionHabilidad2::OnCreate() {
  color = {1, 1, 1, 1};
  addForce = {-5, -15};
  // A progress record without the ability table (a tool's bare record)
  // leaves the template's level-1 row.
  if (Datos::datos == nullptr || Datos::datos->datosSO == nullptr) return;
  const DatosSO& so = *Datos::datos->datosSO;
  const int nivel = so.datosManager.nivelPersonaje.at(1);
  if (FilaDeNivel(nivel) < so.habilidades.sizeExplosion.size())
    sizeExplosion = PorNivel(so.habilidades.sizeExplosion, nivel);
}

// Whatever an earlier use left (a blast cut short by the bounds, a fade
// still running) is undone first. The body starts from rest, so the impulse
// alone throws it.
void ExplosionHabilidad2::OnActivate() {
  Tween::KillTarget(Object());
  Tween::KillTarget(spriteRenderer->Object());
  Tween::KillTarget(spriteRendererOjosExplosion->Object());
  Routines::StopOwner(spriteRenderer);

  rb->SetKinematic(false);
  col->SetTrigger(false);
  col->SetRadius(0.57f);
  col->SetUsedByForceField(false);
  pointEffector2D->SetEnabled(false);
  trailRenderer->SetEnabled(true);
  spriteRenderer->SetSprite(explosion->spriteDefault);
  spriteRenderer->SetColor(color);
  spriteRendererOjosExplosion->SetEnabled(false);
  spriteRendererOjosExplosion->SetColor(color);
  Object().SetLocalScale({1, 1, 1});
  Object().SetRotation(0);
  rb->Sleep();
  rb->AddForce(addForce, ForceMode::Impulse);
}

// Contacts of one step come together: the first one explodes, and the
// collider is a trigger from then on.
void ExplosionHabilidad2::OnContactBegin(const Contact&) {
  if (col->IsTrigger()) return;
  rb->Sleep();
  rb->SetKinematic(true);
  col->SetTrigger(true);
  col->SetRadius(0);
  Tween::Radius(*col, 1.5f, 0.3f);
  col->SetUsedByForceField(true);
  pointEffector2D->SetEnabled(true);
  trailRenderer->SetEnabled(false);

  SceneObject& overlay = spriteRendererOjosExplosion->Object();
  overlay.SetLocalScale({0, 0, 0});
  spriteRendererOjosExplosion->SetEnabled(true);
  Tween::Scale(overlay, Vec3{sizeExplosion.x - 0.2f, sizeExplosion.y - 0.2f, 0}, 0.3f);
  Tween::Alpha(*spriteRendererOjosExplosion, 0, 0.5f);
  Tween::Scale(Object(), Vec3{sizeExplosion.x, sizeExplosion.y, 0}, 0.3f);
  explosion->Explosiones(*spriteRenderer);
  Object().SetRotation(0);
  Tween::Alpha(*spriteRenderer, 0, 0.5f).SetDelay(0.3f).OnComplete([this] { DesactivarObjecto(); });
  AudioManager::Efecto(2);
  GameManager::gameManager->objectPollingSO->SpawnOnda(Object().Position().xy(), sizeExplosion.x * 0.5f);
  ShakeCamera(sizeExplosion.x * 0.4f);
}

void ExplosionHabilidad2::DesactivarObjecto() {
  Object().SetActive(false);
  spriteRendererOjosExplosion->SetEnabled(false);
}

void ExplosionHabilidad2::OnTriggerBegin(Collider& other) {
  ObjectPollingSO& pools = *GameManager::gameManager->objectPollingSO;
  if (other.CompareTag(GameManager::tagLimites)) Object().SetActive(false);
  if (other.CompareTag(GameManager::tagWater)) {
    trailRenderer->SetEnabled(false);
    AudioManager::Efecto(2);
    if (rb->Velocity().SqrLength() >= 9.f) pools.SpawnParticulas(Object().Position().xy(), 0);
  }
  if (other.CompareTag(GameManager::tagGrassInteractive)) {
    SceneObject& grass = other.Object();
    grass.SetActive(false);
    pools.SpawnParticulas(grass.Position().xy(), 5);
    AudioManager::Efecto(23);
  }
}
