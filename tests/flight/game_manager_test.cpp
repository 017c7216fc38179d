#include <gtest/gtest.h>

#include <vector>

#include "flight/ball.h"
#include "flight/camara.h"
#include "flight/game_manager.h"
#include "flight/honda.h"
#include "level/object_polling_so.h"
#include "match_parts_fixture.h"
#include "menu/level_manager.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/particles.h"
#include "platform/rigidbody.h"
#include "platform/sprite.h"
#include "platform/trail.h"

namespace flight_test {
namespace {

using GameManagerTest = MatchPartsTest;

void ExpectVec3(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

void ExpectColor(ColorF a, ColorF b) {
  EXPECT_NEAR(a.r, b.r, 1e-6f);
  EXPECT_NEAR(a.g, b.g, 1e-6f);
  EXPECT_NEAR(a.b, b.b, 1e-6f);
  EXPECT_NEAR(a.a, b.a, 1e-6f);
}

// Level 1 with `count` enemies, each a copy of its first one.
void SetEnemyCount(NivelesSo& nivel, int count) {
  const PosicionesEnemigos first = nivel.posicionesEnemigos.front();
  nivel.posicionesEnemigos.assign(static_cast<std::size_t>(count), first);
}

TEST_F(GameManagerTest, FirstFrameCreatesSlingshotRosterAndEnemiesGroup) {
  StartMatch();
  ASSERT_EQ(GameManager::gameManager, gm);
  EXPECT_TRUE(GameManager::juegoEstado);
  ASSERT_NE(gm->honda, nullptr);
  ASSERT_NE(Honda::honda, nullptr);
  // The slingshot's root holds the pouch.
  SceneObject* root = &Honda::honda->Object();
  while (root->Parent() != nullptr) root = root->Parent();
  EXPECT_EQ(root, gm->honda);
  EXPECT_EQ(gm->honda->Parent(), nullptr);
  EXPECT_EQ(gm->cantidadPersonajes, static_cast<int>(content().contenedorDatos.personajes.size()));
  ASSERT_EQ(gm->pelotas.size(), content().contenedorDatos.personajes.size());
  for (Ball* b : gm->pelotas) {
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->Object().ActiveSelf());
    EXPECT_EQ(b->Object().Parent(), nullptr);
  }
  ASSERT_NE(gm->enemigos, nullptr);
  EXPECT_EQ(gm->enemigos->Name(), "Enemigos");
  EXPECT_EQ(gm->spawnScore, 4);
  EXPECT_EQ(gm->enemigosIniciales, static_cast<int>(content().contenedorDatos.niveles[0].posicionesEnemigos.size()));

  // The music fades to 0.3 over 0.5 s.
  const double t0 = Now();
  RunUntil(t0, 0.25);
  const float mid = audio->musicaFondo->Volume();
  EXPECT_GT(mid, 0.3f);
  EXPECT_LT(mid, 1.f);
  RunUntil(t0, 0.55);
  EXPECT_FLOAT_EQ(audio->musicaFondo->Volume(), 0.3f);
}

TEST_F(GameManagerTest, EnemyPointsAreHalvedFromTheFourthLaunch) {
  struct Case {
    int enemies;
    int full;
    int half;
  };
  for (Case c : {Case{1, 52000, 26000}, Case{7, 7428, 3714}, Case{3, 17333, 8666}}) {
    SCOPED_TRACE(c.enemies);
    TearDown();
    SetUp();
    SetEnemyCount(content().contenedorDatos.niveles[0], c.enemies);
    StartMatch();
    ASSERT_EQ(gm->sumarPuntos, c.full);

    // Launches 1 to 3 leave spawnScore above 0: enemies they destroy earn
    // full points. The fourth brings it to 0.
    int expected = 0;
    for (int launch = 1; launch <= 6; ++launch) {
      gm->RestarSpawnScore();
      gm->Puntos();
      expected += launch <= 3 ? c.full : c.half;
      EXPECT_EQ(gm->score, expected) << "launch " << launch;
    }
    EXPECT_EQ(gm->spawnScore, 0);
    EXPECT_EQ(textoScore->String(), std::to_string(expected));
  }
}

TEST_F(GameManagerTest, BlockPointsOnlyWhileEnabled) {
  StartMatch();
  gm->PuntosBloques();
  gm->PuntosBloques();
  EXPECT_EQ(gm->score, 200);
  EXPECT_EQ(textoScore->String(), "200");
  gm->activadorBloquesPuntos = false;  // as a confirmed win leaves it
  gm->PuntosBloques();
  EXPECT_EQ(gm->score, 200);
  gm->ReiniciarPelotas();
  gm->PuntosBloques();
  EXPECT_EQ(gm->score, 300);
}

TEST_F(GameManagerTest, SecondPickBeforeLaunchReplacesTheFirstInTheSameSlot) {
  StartMatch();
  RunFrames(40);  // the slingshot stands at the level's position from 0.5 s
  GameManager::juegoEstado = true;
  const auto& personajes = content().contenedorDatos.personajes;

  gm->SeleccionarPersonajeBoton(1);
  RunFrames(2);
  gm->SeleccionarPersonajeBoton(2);

  Ball* b = gm->pelotas[0];
  EXPECT_EQ(gm->contadorPersonajes, 0);  // no launch is counted
  EXPECT_EQ(b->tipoDePersonaje, 2);
  EXPECT_TRUE(b->Object().ActiveSelf());
  for (std::size_t i = 1; i < gm->pelotas.size(); ++i) EXPECT_FALSE(gm->pelotas[i]->Object().ActiveSelf()) << i;
  EXPECT_EQ(b->spriteRenderer->Sprite(), personajes[2].sprites[0]);
  ExpectColor(b->trailRenderer->HeadColor(), personajes[2].colorTrailRenderStart.ToColorF());
  ExpectColor(b->trailRenderer->TailColor(), personajes[2].colorTrailRenderEnd.ToColorF());

  // Seated in the pouch, following it.
  SceneObject* seat = Honda::honda->posicionRespawn;
  EXPECT_EQ(b->Object().Parent(), seat);
  ExpectVec3(b->Object().Position(), seat->Position());
  // The burst taken last from the character pool stands at the character
  // with the type's burst sprite.
  const auto& pool = content().objectPollingSO.poolP.at(2);
  SceneObject* burst = pool.back();
  EXPECT_TRUE(burst->ActiveSelf());
  EXPECT_NEAR(burst->Position().x, b->Object().Position().x, 1e-4f);
  EXPECT_NEAR(burst->Position().y, b->Object().Position().y, 1e-4f);
  ASSERT_NE(burst->GetComponent<ParticleEmitter>(), nullptr);
  EXPECT_EQ(burst->GetComponent<ParticleEmitter>()->SheetSprite(0), personajes[2].spriteExplosion);

  const Vec3 before = b->Object().Position();
  Honda::honda->Object().SetLocalPosition(Honda::honda->Object().LocalPosition() + Vec3{-1, 0.5f, 0});
  ExpectVec3(b->Object().Position(), before + Vec3{-1, 0.5f, 0});

  EXPECT_EQ(Camara::camara->pelota, &b->Object());
  EXPECT_TRUE(Camara::camara->activador);
  EXPECT_TRUE(Camara::camara->activador2);
  EXPECT_TRUE(Honda::honda->isPickable);
}

TEST_F(GameManagerTest, PickingResetsWhateverTheSlotHeld) {
  StartMatch();
  GameManager::juegoEstado = true;
  gm->SeleccionarPersonajeBoton(0);
  // As a launch leaves slot 0: thrown, detached, dynamic, colliders on; the
  // slot counter has gone round five launches back to 0.
  Ball* b = gm->pelotas[0];
  b->Object().SetParent(nullptr, true);
  b->Object().SetPosition({20, 3, 0});
  b->rb->SetKinematic(false);
  b->rb->SetMass(4);
  b->col->SetEnabled(true);
  b->trailRenderer->SetEnabled(true);
  for (int i = 0; i < 5; ++i) gm->SumarContadorPersonajes();
  ASSERT_EQ(gm->contadorPersonajes, 0);

  gm->SeleccionarPersonajeBoton(3);
  EXPECT_EQ(b->tipoDePersonaje, 3);
  EXPECT_EQ(b->Object().Parent(), Honda::honda->posicionRespawn);
  EXPECT_TRUE(b->rb->IsKinematic());
  EXPECT_FLOAT_EQ(b->rb->Mass(), 1.5f);
  EXPECT_FALSE(b->col->Enabled());
  EXPECT_FALSE(b->trailRenderer->Enabled());
}

TEST_F(GameManagerTest, ReiniciarPelotasResetsTheAttemptForTheLevelNivelNames) {
  ASSERT_GE(content().contenedorDatos.niveles.size(), 2u);
  SetEnemyCount(content().contenedorDatos.niveles[1], 5);
  StartMatch();
  GameManager::juegoEstado = true;
  gm->SeleccionarPersonajeBoton(1);
  gm->contadorPersonajes = 3;
  gm->spawnScore = 0;
  gm->activadorBloquesPuntos = false;
  gm->CaramelosColeccion(1);
  gm->CaramelosColeccion(4);
  gm->score = 1234;
  gm->cantidadRestantePersonajes = 7;
  ASSERT_TRUE(gm->caramelos[1] && gm->caramelos[4]);
  ASSERT_TRUE(gm->pelotas[0]->Object().ActiveSelf());

  LevelManager::nivel = 2;  // the next-level step advances it first
  gm->ReiniciarPelotas();

  EXPECT_TRUE(gm->activadorBloquesPuntos);
  EXPECT_EQ(gm->contadorPersonajes, 0);
  EXPECT_EQ(gm->spawnScore, 4);
  for (Ball* b : gm->pelotas) {
    EXPECT_FALSE(b->Object().ActiveSelf());
    EXPECT_EQ(b->Object().Parent(), nullptr);
  }
  EXPECT_EQ(gm->caramelos, std::vector<bool>(5, false));
  // The camera glides again, with no target.
  EXPECT_EQ(Camara::camara->pelota, nullptr);
  EXPECT_FALSE(Camara::camara->activador);
  EXPECT_FALSE(Camara::camara->activador2);
  EXPECT_EQ(gm->enemigosIniciales, 5);
  EXPECT_EQ(gm->sumarPuntos, 52000 / 5);
  // Their owners reset these.
  EXPECT_EQ(gm->score, 1234);
  EXPECT_EQ(gm->cantidadRestantePersonajes, 7);

  // The rebuild places level 2: 0.8 s later its enemies are in the group.
  const double t0 = Now();
  RunUntil(t0, 0.85);
  EXPECT_EQ(gm->enemigos->ChildCount(), 5);
}

TEST_F(GameManagerTest, CambioSpriteTakesTheTypesSpriteByState) {
  StartMatch();
  const auto& personajes = content().contenedorDatos.personajes;
  SpriteRenderer& r = *gm->pelotas[4]->spriteRenderer;
  for (int personaje : {0, 3, 14}) {
    for (int estado : {0, 1, 2, 3}) {
      gm->CambioSprite(r, personaje, estado);
      EXPECT_EQ(r.Sprite(), personajes[static_cast<std::size_t>(personaje)].sprites[static_cast<std::size_t>(estado)])
          << personaje << " " << estado;
    }
  }
  // Distinct states give distinct sprites, so a wrong index shows.
  EXPECT_NE(personajes[3].sprites[1], personajes[3].sprites[2]);
}

TEST_F(GameManagerTest, CandiesCollectedUntilTheNextReset) {
  StartMatch();
  EXPECT_EQ(gm->caramelos, std::vector<bool>(5, false));
  gm->CaramelosColeccion(0);
  gm->CaramelosColeccion(3);
  gm->CaramelosColeccion(3);
  EXPECT_EQ(gm->caramelos, (std::vector<bool>{true, false, false, true, false}));
  gm->ReiniciarPelotas();
  EXPECT_EQ(gm->caramelos, std::vector<bool>(5, false));
}

TEST_F(GameManagerTest, SlotCounterCyclesAndSpawnScoreStopsAtZero) {
  StartMatch();
  std::vector<int> slots;
  for (int i = 0; i < 7; ++i) {
    gm->SumarContadorPersonajes();
    slots.push_back(gm->contadorPersonajes);
  }
  EXPECT_EQ(slots, (std::vector<int>{1, 2, 3, 4, 0, 1, 2}));
  for (int i = 0; i < 6; ++i) gm->RestarSpawnScore();
  EXPECT_EQ(gm->spawnScore, 0);
}

}  // namespace
}  // namespace flight_test
