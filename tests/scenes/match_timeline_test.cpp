// The match scene's timelines, end to end on the headless runtime with fixed
// 1/60 s frames: the first build and the rebuild of restart.
#include "match_helpers.h"
#include "platform/physics.h"
#include "runner/sim_match_fixture.h"
#include "scenes/match_scene.h"

namespace {

TEST_F(MatchTest, FirstBuildPlacesSeatsRaisesAndRevealsOnItsTimeline) {
  auto sim = Open(1);
  ASSERT_TRUE(sim);
  const ObjectPollingSO& so = sim->Game().content->objectPollingSO;
  const NivelesSo& n = sim->Game().content->contenedorDatos.niveles[0];
  sim->Step();  // the first frame starts the build
  const double t0 = sim->Clock();
  ASSERT_TRUE(GameManager::gameManager && GameManager::gameManager->honda);
  const SceneObject& honda = *GameManager::gameManager->honda;
  EXPECT_TRUE(so.listaBloques.empty());
  EXPECT_FALSE(Near(honda.Position(), n.posicionHonda));
  EXPECT_EQ(Physics::GetSimulationMode(), SimulationMode::Script);
  EXPECT_EQ(SpritesDissolve(so), 0);
  ASSERT_EQ(so.listaSpriteShape.size(), n.posicionesSpriteShapes.size());
  for (const TerrainRenderer* piece : so.listaSpriteShape) {
    EXPECT_FALSE(piece->Object().ActiveSelf());
    EXPECT_EQ(piece->Object().Position().y, -25);
  }

  double placed = TimeUntil(*sim, t0, [&] { return so.listaBloques.size() == n.posicionesBloques.size(); });
  EXPECT_TRUE(AtFrameAfter(placed, 0.1));
  ExpectPlaced(so, n);

  double seated = TimeUntil(*sim, t0, [&] { return Near(honda.Position(), n.posicionHonda); });
  EXPECT_TRUE(AtFrameAfter(seated, 0.5));
  ASSERT_EQ(so.listaSpriteShapeEdgesColliders.size(), n.edgeCollider2DPoints.size());
  for (std::size_t i = 0; i < n.edgeCollider2DPoints.size(); ++i) {
    EXPECT_TRUE(so.listaSpriteShapeEdgesColliders[i]->Object().ActiveSelf());
    EXPECT_EQ(so.listaSpriteShapeEdgesColliders[i]->Points().size(), n.edgeCollider2DPoints[i].colliderEdges.size());
  }

  double rising = TimeUntil(*sim, t0, [&] { return AllActive(so.listaSpriteShape, true); });
  EXPECT_TRUE(AtFrameAfter(rising, 0.7));
  EXPECT_LT(so.listaSpriteShape[0]->Object().Position().y, -20);
  double up = TimeUntil(*sim, t0, [&] {
    for (const TerrainRenderer* p : so.listaSpriteShape)
      if (p->Object().Position().y < 0) return false;
    return true;
  });
  EXPECT_TRUE(AtFrameAfter(up, 1.2));
  EXPECT_EQ(so.listaSpriteShape[0]->Object().Position().y, 0);

  double revealing = TimeUntil(*sim, t0, [&] { return SpritesDissolve(so) > 0; });
  EXPECT_TRUE(AtFrameAfter(revealing, 1.5));
  EXPECT_EQ(Physics::GetSimulationMode(), SimulationMode::Script);
  double running = TimeUntil(*sim, t0, [&] { return Physics::GetSimulationMode() == SimulationMode::Fixed; });
  EXPECT_TRUE(AtFrameAfter(running, 2.5));
  EXPECT_EQ(SpritesDissolve(so), 1);
  EXPECT_TRUE(GameManager::juegoEstado);
}

// Restart of a played level: whatever moved or died comes back, in the same
// pool entries, behind the rebuild's timeline.
TEST_F(MatchTest, RestartRebuildsTheLevelOnItsTimeline) {
  auto sim = Open(1);
  ASSERT_TRUE(sim);
  const ObjectPollingSO& so = sim->Game().content->objectPollingSO;
  const NivelesSo& n = sim->Game().content->contenedorDatos.niveles[0];
  sim->RunUntil(3);
  ASSERT_EQ(Physics::GetSimulationMode(), SimulationMode::Fixed);
  const std::vector<Bloques*> blocks = so.listaBloques;
  const std::uint64_t created = sim->Instantiated();

  // Knock a block away and let an enemy die (it leaves the group).
  blocks[0]->Object().SetPosition({30, 5, 0});
  SceneObject& dead = so.listaEnemigos[0]->Object();
  dead.SetParent(nullptr);
  dead.SetActive(false);
  auto activeDebris = [&] {
    int count = 0;
    for (const SceneObject* o : so.poolP.at(1)) count += o->ActiveSelf() ? 1 : 0;
    return count;
  };
  const int debrisBefore = activeDebris();

  MatchScene::Restart();
  const double r = sim->Clock();
  EXPECT_EQ(Physics::GetSimulationMode(), SimulationMode::Script);
  EXPECT_EQ(activeDebris() - debrisBefore, static_cast<int>(blocks.size())) << "every standing block bursts at once";

  double cleared = TimeUntil(*sim, r, [&] { return AllActive(so.listaBloques, false); });
  EXPECT_TRUE(AtFrameAfter(cleared, 0.7));
  EXPECT_TRUE(AllActive(so.listaEnemigos, false));
  EXPECT_TRUE(AllActive(so.listaGlobos, false));
  EXPECT_TRUE(AllActive(so.listaGrassInteractive, false));
  EXPECT_EQ(SpritesDissolve(so), 0);

  double placed = TimeUntil(*sim, r, [&] { return AllActive(so.listaBloques, true); });
  EXPECT_TRUE(AtFrameAfter(placed, 0.8, 2));
  ExpectPlaced(so, n);
  EXPECT_EQ(so.listaBloques, blocks);
  EXPECT_EQ(Physics::GetSimulationMode(), SimulationMode::Script);

  double running = TimeUntil(*sim, r, [&] { return Physics::GetSimulationMode() == SimulationMode::Fixed; });
  EXPECT_TRUE(AtFrameAfter(running, 1.9, 2));
  EXPECT_EQ(sim->Instantiated(), created) << "a restart creates no scene object";
}

}  // namespace
