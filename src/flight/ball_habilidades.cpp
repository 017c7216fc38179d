// The tap on a flying character and the five abilities it fires.
#include "flight/ball.h"
#include "flight/camara.h"
#include "flight/camera_shake.h"
#include "flight/game_manager.h"
#include "level/fondos_so.h"
#include "level/object_polling_so.h"
#include "menu/audio_manager.h"
#include "platform/collider.h"
#include "platform/force_field.h"
#include "platform/rigidbody.h"
#include "platform/sprite.h"
#include "platform/trail.h"
#include "platform/tween.h"

void Ball::OnTap(const PointerEvent&) {
  if (!activableHabilidad || !GameManager::juegoEstado) return;
  activableHabilidad = false;
  colHabilidad->SetEnabled(false);
  Camara::camara->activador = true;
  Camara::camara->activador2 = false;
  // The after-launch routine ends here: no flying sprite, no retirement.
  StopAllRoutines();

  switch (tipoDePersonaje) {
    case 0: Boost(); break;
    case 1: Split(); break;
    case 2: Scatter(); break;
    case 3: Spin(); break;
    case 4: Explode(); break;
    default: break;  // no ability: the camera keeps following
  }
}

void Ball::Boost() {
  Camara::camara->activador2 = true;
  rb->SetVelocity(rb->Velocity() * velocidad);
  rb->SetMass(mass);
  Burst();
  AudioManager::Efecto(18);
}

void Ball::Split() {
  Camara::camara->activador2 = true;
  const Vec2 at = Object().Position().xy();
  GameManager::gameManager->objectPollingSO->SpawnParticulas({at.x - 1, at.y - 1}, 3);
  // From rest, so the dive is the impulse alone.
  rb->Sleep();
  rb->AddForce(addForce, ForceMode::Impulse);
  Burst();
  AudioManager::Efecto(19);
}

void Ball::Scatter() {
  Camara& camara = *Camara::camara;
  camara.activador2 = true;
  rb->Sleep();
  Tween::KillTarget(Object());
  habilidadUsada = false;
  col->SetEnabled(false);
  col2->SetEnabled(false);
  const Vec3 at = Object().Position();
  ObjectPollingSO& pools = *GameManager::gameManager->objectPollingSO;
  for (std::int32_t i = 0; i < cantidadBananas; ++i)
    pools.SpawnHabilidad3({at.x, at.y + direccionesBananas[static_cast<std::size_t>(i)], 0}, 0);
  Burst();
  AudioManager::Efecto(20);
  // Nothing is left to follow: back to the start view.
  camara.pelota = nullptr;
  Tween::MoveX(camara.Object(), 6, 1);
  DesactivarPelota();
}

void Ball::Spin() {
  Camara::camara->activador2 = true;
  Tween::KillTarget(Object());
  Tween::Scale(Object(), Vec3{sizePersonaje.x, sizePersonaje.y, 0}, 1);
  // Kinematic, it keeps its velocity and flies straight through everything.
  rb->SetKinematic(true);
  col->SetEnabled(false);
  col2->SetRadius(col->Radius());
  habilidadUsada = false;
  col2->Object().SetTag(GameManager::tagHabilidad4);
  SetSprite(kSpriteVuelo);
  Tween::Rotate(*rb, -360, 1).SetEase(Ease::kLinear).SetLoops(cantidadVueltas, LoopType::kRestart).OnComplete([this] {
    DesactivarPelota();
  });
  Burst();
  AudioManager::Efecto(21);
}

void Ball::Explode() {
  Camara::camara->activador2 = true;
  // The launch squash runs for 1 s and ends at scale 1: left running, it
  // would take over the blast's growth once that ends at 0.7 s and shrink
  // the blast (and its effect collider) back while it fades.
  Tween::KillTarget(Object());
  rb->Sleep();
  rb->SetKinematic(true);
  trailRenderer->SetEnabled(false);

  SceneObject& ojos = spriteOjosExplosion->Object();
  ojos.SetLocalScale({0, 0, 0});
  spriteOjosExplosion->SetEnabled(true);
  spriteOjosExplosion->SetColor({1, 1, 1, 1});

  col->SetEnabled(false);
  col2->SetRadius(0);
  col2->SetUsedByForceField(true);
  habilidadUsada = false;
  col2->Object().SetTag(GameManager::tagHabilidad5);
  Tween::Radius(*col2, 2, 0.5f);
  pointEffector->SetEnabled(true);

  Tween::Scale(Object(), Vec3{sizeExplosion.x, sizeExplosion.y, 0}, 0.7f);
  Tween::Scale(ojos, Vec3{sizeExplosion.x - 0.2f, sizeExplosion.y - 0.2f, 0}, 0.7f);
  Tween::Alpha(*spriteOjosExplosion, 0, 0.3f).SetDelay(0.5f);
  Object().SetRotation(0);
  GameManager::gameManager->explosioneshabilidad->Explosiones(*spriteRenderer);
  // The character stays active, invisible, until its slot is reset.
  Tween::Alpha(*spriteRenderer, 0, 0.3f).SetDelay(0.5f).OnComplete([this] {
    spriteRenderer->SetEnabled(false);
    spriteOjosExplosion->SetEnabled(false);
    col2->SetEnabled(false);
  });
  Burst();
  AudioManager::Efecto(2);
  // The explosion's frames fill twice the character's size times the
  // blast's scale: the ring goes out to most of that, and the camera shakes
  // by it.
  GameManager::gameManager->objectPollingSO->SpawnOnda(Object().Position().xy(), sizeExplosion.x * 0.6f);
  ShakeCamera(sizeExplosion.x * 0.5f);
}
