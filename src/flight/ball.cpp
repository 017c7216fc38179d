#include "flight/ball.h"

#include "flight/game_manager.h"
#include "platform/collider.h"
#include "platform/force_field.h"
#include "platform/particles.h"
#include "platform/rigidbody.h"
#include "platform/sprite.h"
#include "platform/trail.h"

void Ball::OnCreate() {
  vectorDespuesDeLanzar = {1.2f, 0.8f};
  addForce = {20, -25};
}

void Ball::ResetearValoresPelota() {
  StopAllRoutines();

  SceneObject& particulas = particulasRastreo->Object();
  particulas.SetActive(false);
  particulasRastreo->Clear();

  SceneObject& obj = Object();
  obj.SetActive(false);
  obj.SetParent(nullptr, true);
  obj.SetLocalPosition({0, 0, 0});

  rb->SetKinematic(true);
  rb->Sleep();
  rb->SetMass(1.5f);

  col->SetEnabled(false);
  col2->SetEnabled(false);
  col->SetTrigger(false);
  col->SetRadius(0.51f);
  col2->SetRadius(0.51f);
  col2->SetUsedByForceField(false);
  colHabilidad->SetEnabled(false);

  obj.SetRotation(0);
  col2->Object().SetTag(GameManager::tagExplosiones);

  activableHabilidad = false;
  trailRenderer->SetEnabled(false);
  trailRenderer->Clear();

  obj.SetLocalScale({1, 1, 1});
  spriteRenderer->SetEnabled(true);
  spriteRenderer->SetColor({1, 1, 1, 1});
}
