#include <gtest/gtest.h>

#include "flight/ball.h"
#include "flight/game_manager.h"
#include "match_parts_fixture.h"
#include "platform/collider.h"
#include "platform/force_field.h"
#include "platform/particles.h"
#include "platform/rigidbody.h"
#include "platform/routine.h"
#include "platform/sprite.h"
#include "platform/trail.h"

namespace flight_test {
namespace {

using BallTest = MatchPartsTest;

TimedRoutine SetLater(bool* flag) {
  co_await Wait(0.2f);
  *flag = true;
}

TEST_F(BallTest, CreationSetsSquashAndDiveImpulse) {
  StartMatch();
  for (Ball* b : gm->pelotas) {
    EXPECT_FLOAT_EQ(b->vectorDespuesDeLanzar.x, 1.2f);
    EXPECT_FLOAT_EQ(b->vectorDespuesDeLanzar.y, 0.8f);
    EXPECT_FLOAT_EQ(b->addForce.x, 20);
    EXPECT_FLOAT_EQ(b->addForce.y, -25);
  }
}

TEST_F(BallTest, ResetPutsAThrownCharacterBackInStore) {
  StartMatch();
  GameManager::juegoEstado = true;
  gm->SeleccionarPersonajeBoton(4);
  RunFrames(3);
  Ball& b = *gm->pelotas[0];
  SceneObject& obj = b.Object();

  // Everything a flight and an ability may leave behind.
  bool fired = false;
  b.StartRoutine(SetLater(&fired));
  SceneObject& particulas = b.particulasRastreo->Object();
  particulas.SetActive(true);
  b.particulasRastreo->Play();
  b.particulasRastreo->Advance(0.1f);
  ASSERT_GT(b.particulasRastreo->ParticleCount(), 0);
  obj.SetParent(nullptr, true);
  obj.SetPosition({14, 2, 0});
  obj.SetRotation(37);
  obj.SetLocalScale({2.5f, 2.5f, 0});
  b.rb->SetKinematic(false);
  b.rb->SetVelocity({8, 3});
  b.rb->SetMass(4);
  b.col->SetEnabled(true);
  b.col->SetTrigger(true);
  b.col->SetRadius(1.3f);
  b.col2->SetEnabled(true);
  b.col2->SetRadius(2);
  b.col2->SetUsedByForceField(true);
  b.col2->Object().SetTag(GameManager::tagHabilidad5);
  b.colHabilidad->SetEnabled(true);
  b.activableHabilidad = true;
  b.trailRenderer->SetEnabled(true);
  RunFrames(3);
  ASSERT_FALSE(b.trailRenderer->Points().empty());
  b.spriteRenderer->SetEnabled(false);
  b.spriteRenderer->SetColor({1, 0.2f, 0.2f, 0});

  b.ResetearValoresPelota();

  EXPECT_FALSE(particulas.ActiveSelf());
  EXPECT_EQ(b.particulasRastreo->ParticleCount(), 0);
  EXPECT_FALSE(obj.ActiveSelf());
  EXPECT_EQ(obj.Parent(), nullptr);
  EXPECT_EQ(obj.LocalPosition().x, 0);
  EXPECT_EQ(obj.LocalPosition().y, 0);
  EXPECT_EQ(obj.LocalPosition().z, 0);
  EXPECT_TRUE(b.rb->IsKinematic());
  EXPECT_FALSE(b.rb->IsAwake());
  EXPECT_FLOAT_EQ(b.rb->Mass(), 1.5f);
  EXPECT_FALSE(b.col->Enabled());
  EXPECT_FALSE(b.col2->Enabled());
  EXPECT_FALSE(b.col->IsTrigger());
  EXPECT_FLOAT_EQ(b.col->Radius(), 0.51f);
  EXPECT_FLOAT_EQ(b.col2->Radius(), 0.51f);
  EXPECT_FALSE(b.col2->UsedByForceField());
  EXPECT_FALSE(b.colHabilidad->Enabled());
  EXPECT_FLOAT_EQ(obj.Rotation(), 0);
  EXPECT_EQ(b.col2->Object().Tag(), "Explosiones");
  EXPECT_FALSE(b.activableHabilidad);
  EXPECT_FALSE(b.trailRenderer->Enabled());
  EXPECT_TRUE(b.trailRenderer->Points().empty());
  EXPECT_FLOAT_EQ(obj.LocalScale().x, 1);
  EXPECT_FLOAT_EQ(obj.LocalScale().y, 1);
  EXPECT_FLOAT_EQ(obj.LocalScale().z, 1);
  EXPECT_TRUE(b.spriteRenderer->Enabled());
  EXPECT_EQ(b.spriteRenderer->Color(), (ColorF{1, 1, 1, 1}));

  // Its routines are stopped: the pending step never runs.
  RunFrames(20);
  EXPECT_FALSE(fired);
}

TEST_F(BallTest, ResetOfALoadedCharacterLeavesThePouch) {
  StartMatch();
  GameManager::juegoEstado = true;
  gm->SeleccionarPersonajeBoton(0);
  Ball& b = *gm->pelotas[0];
  ASSERT_NE(b.Object().Parent(), nullptr);
  b.ResetearValoresPelota();
  EXPECT_EQ(b.Object().Parent(), nullptr);
  EXPECT_FALSE(b.Object().ActiveSelf());
  // No longer a child of the seat.
  for (SceneObject* c : Honda::honda->posicionRespawn->Children()) EXPECT_NE(c, &b.Object());
}

}  // namespace
}  // namespace flight_test
