// What an attempt keeps and resets in the assembled match: stored candies,
// the points per enemy, and the effect pools' queue.
#include "data/datos.h"
#include "hud/ui_manager.h"
#include "match_helpers.h"
#include "platform/ui.h"
#include "runner/sim_match_fixture.h"
#include "scenes/match_scene.h"

namespace {

// A candy stored with a won level stays hidden in later matches; the others
// keep their record index. A candy picked up and then restarted comes back.
TEST_F(MatchTest, StoredCandiesStayHiddenAndPickedOnesComeBackOnRestart) {
  {
    auto first = Open(1);
    ASSERT_TRUE(first);
    first->Step();
    ASSERT_TRUE(Datos::datos);
    ASSERT_TRUE(Datos::datos->GuardaNivelesDatos(1, 1000, {false, true, false}).Ok());
  }
  auto sim = Open(1);
  ASSERT_TRUE(sim);
  const ObjectPollingSO& so = sim->Game().content->objectPollingSO;
  const NivelesSo& n = sim->Game().content->contenedorDatos.niveles[0];
  ASSERT_EQ(n.posicionesObjectosExtras.size(), 3u);
  sim->RunUntil(0.5);
  ExpectPlaced(so, n, {1});

  // Candy 0 is picked up in this attempt (it hides itself), then restart.
  GameManager::gameManager->CaramelosColeccion(0);
  so.listaObjectosExtras[0]->Object().SetActive(false);
  EXPECT_TRUE(GameManager::gameManager->caramelos[0]);
  MatchScene::Restart();
  sim->RunUntil(sim->Clock() + 1);
  ExpectPlaced(so, n, {1});
  EXPECT_FALSE(GameManager::gameManager->caramelos[0]);
}

// 52000 per enemy divided by the level's enemy count, truncated; half of it
// once four launches have spent spawnScore. The HUD label shows the score.
TEST_F(MatchTest, PointsPerEnemyFollowTheLevelAndHalveFromTheFourthLaunch) {
  struct Case {
    int level, full, half;
  };
  const Case cases[] = {{1, 26000, 13000}, {2, 17333, 8666}, {3, 52000, 26000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    auto sim = Open(c.level);
    ASSERT_TRUE(sim);
    sim->RunUntil(0.2);
    GameManager& gm = *GameManager::gameManager;
    EXPECT_EQ(gm.enemigosIniciales,
              static_cast<int>(sim->Game().content->contenedorDatos.niveles[c.level - 1].posicionesEnemigos.size()));
    gm.Puntos();
    EXPECT_EQ(gm.score, c.full);
    for (int launch = 0; launch < 3; ++launch) gm.RestarSpawnScore();
    gm.Puntos();
    EXPECT_EQ(gm.score, 2 * c.full) << "the third launch still earns full points";
    gm.RestarSpawnScore();
    gm.Puntos();
    EXPECT_EQ(gm.score, 2 * c.full + c.half);
    ASSERT_TRUE(UIManager::uIManager && UIManager::uIManager->textoScore);
    EXPECT_EQ(UIManager::uIManager->textoScore->String(), std::to_string(gm.score));
    // A restart gives full points again, for the same level.
    MatchScene::Restart();
    EXPECT_EQ(gm.spawnScore, 4);
    EXPECT_EQ(gm.sumarPuntos, c.full);
  }
}

// Effect pools rotate: each spawn takes the front object, shows it at the
// spot and puts it at the back, so a pool of k serves k spawns with k
// different objects before the first is used again. Nothing is created.
TEST_F(MatchTest, EffectPoolsRotateTheirQueue) {
  auto sim = Open(1);
  ASSERT_TRUE(sim);
  ObjectPollingSO& so = sim->Game().content->objectPollingSO;
  sim->RunUntil(3);
  const std::uint64_t created = sim->Instantiated();
  for (int tag : {0, 5}) {
    SCOPED_TRACE(tag);
    const std::deque<SceneObject*> start = so.poolP.at(tag);
    ASSERT_GE(start.size(), 2u);
    for (std::size_t i = 0; i < start.size(); ++i) {
      so.SpawnParticulas({static_cast<float>(i), 2}, tag);
      EXPECT_TRUE(start[i]->ActiveSelf());
      EXPECT_TRUE(Near(start[i]->Position(), {static_cast<float>(i), 2, 0}));
      EXPECT_EQ(so.poolP.at(tag).back(), start[i]);
    }
    EXPECT_EQ(so.poolP.at(tag), start) << "a full turn brings the queue back to its order";
    so.SpawnParticulas({-3, 4}, tag);
    EXPECT_TRUE(Near(start[0]->Position(), {-3, 4, 0})) << "the first object serves again";
    EXPECT_EQ(so.poolP.at(tag).front(), start[1]);
  }
  sim->Step();
  EXPECT_EQ(sim->Instantiated(), created);
}

}  // namespace
