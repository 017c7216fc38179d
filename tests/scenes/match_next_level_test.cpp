// Rebuilds driven as tirachinas-sim drives them, from events: two rebuilds
// in one frame, and going on to levels with more and fewer objects.
#include "match_helpers.h"
#include "menu/level_manager.h"
#include "platform/physics.h"
#include "runner/sim_match_fixture.h"
#include "scenes/match_scene.h"

namespace {

SimEvent At(double time, const char* verb) { return SimEvent{time, verb, 0, {}}; }

// Two rebuilds in the same frame, as the next-level path makes them (the
// reset, then the attempt reset's own rebuild, with no sweep between), end
// where one does: each standing block bursts twice, the clearing and the
// placement run 0.7 s and 0.8 s after the calls.
TEST_F(MatchTest, TwoRebuildsInOneFrameEndAsOne) {
  nlohmann::ordered_json once, twice;
  for (int calls : {1, 2}) {
    auto sim = Open(1);
    ASSERT_TRUE(sim);
    ObjectPollingSO& so = sim->Game().content->objectPollingSO;
    sim->RunUntil(3);
    auto activeDebris = [&] {
      int count = 0;
      for (const SceneObject* o : so.poolP.at(1)) count += o->ActiveSelf() ? 1 : 0;
      return count;
    };
    ASSERT_GE(so.poolP.at(1).size(), 2 * so.listaBloques.size());
    const int debrisBefore = activeDebris();
    MatchScene::Restart();
    if (calls == 2) so.ResetearTodos();
    const double r = sim->Clock();
    EXPECT_EQ(activeDebris() - debrisBefore, calls * static_cast<int>(so.listaBloques.size()));
    EXPECT_TRUE(AtFrameAfter(TimeUntil(*sim, r, [&] { return AllActive(so.listaBloques, false); }), 0.7));
    EXPECT_TRUE(AtFrameAfter(TimeUntil(*sim, r, [&] { return AllActive(so.listaBloques, true); }), 0.8, 2));
    ExpectPlaced(so, sim->Game().content->contenedorDatos.niveles[0]);
    EXPECT_TRUE(AtFrameAfter(TimeUntil(*sim, r, [&] { return Physics::GetSimulationMode() == SimulationMode::Fixed; }),
                             1.9, 2));
    sim->RunUntil(6);
    (calls == 1 ? once : twice) = sim->Dump();
  }
  EXPECT_EQ(once["pools"], twice["pools"]);
  EXPECT_EQ(once["terrain"], twice["terrain"]);
  EXPECT_EQ(once["instantiated"], twice["instantiated"]);
  EXPECT_EQ(twice["physics"], "fixed");
}

// A restart during a rebuild, after its clearing and before its placement:
// the first rebuild's placement routine is stopped, so the level is placed
// once, by the second rebuild, 0.8 s after it. Restarts reuse the same pool
// objects throughout and create none.
TEST_F(MatchTest, RestartsCreateNoSceneObject) {
  auto sim = Open(1, {At(3, SimVerb::kRestart), At(3.75, SimVerb::kRestart), At(6, SimVerb::kRestart)});
  ASSERT_TRUE(sim);
  const ObjectPollingSO& so = sim->Game().content->objectPollingSO;
  sim->RunUntil(2.9);
  const std::uint64_t created = sim->Instantiated();
  const std::vector<Bloques*> blocks = so.listaBloques;
  const std::vector<Enemy*> enemies = so.listaEnemigos;
  sim->RunUntil(3.75);
  const double r = sim->Clock();
  EXPECT_TRUE(AllActive(so.listaBloques, false)) << "cleared at 3.7 s, not yet placed again";
  EXPECT_TRUE(AtFrameAfter(TimeUntil(*sim, r, [&] { return AllActive(so.listaBloques, true); }), 0.8, 2));
  sim->RunUntil(9);
  ExpectPlaced(so, sim->Game().content->contenedorDatos.niveles[0], {}, 0.05f);
  EXPECT_EQ(sim->Instantiated(), created);
  EXPECT_EQ(so.listaBloques, blocks);
  EXPECT_EQ(so.listaEnemigos, enemies);
  EXPECT_EQ(sim->Dump()["physics"], "fixed");
}

// Level 1 -> 2 has more blocks and enemies and fewer balloons, extras,
// grass and terrain pieces; 2 -> 3 has fewer blocks and more terrain.
TEST_F(MatchTest, NextLevelGrowsOnlyWhatItMustAndHidesTheSurplus) {
  auto sim = Open(1, {At(3, SimVerb::kNextLevel), At(7, SimVerb::kNextLevel)});
  ASSERT_TRUE(sim);
  const ObjectPollingSO& so = sim->Game().content->objectPollingSO;
  const auto& niveles = sim->Game().content->contenedorDatos.niveles;
  sim->RunUntil(2.9);
  const std::uint64_t created = sim->Instantiated();
  const std::size_t debris = so.poolP.at(1).size();
  const int blockTree = TreeSize(so.listaBloques[0]->Object());
  const int enemyTree = TreeSize(so.listaEnemigos[0]->Object());
  const int debrisTree = TreeSize(*so.poolP.at(1).front());
  const std::vector<Bloques*> oldBlocks = so.listaBloques;
  const float oldPiece1 = so.listaSpriteShape[1]->Object().Position().y;
  EXPECT_EQ(oldPiece1, 0);

  sim->RunUntil(3);  // next-level runs after this frame
  EXPECT_EQ(LevelManager::nivel, 2);
  const double r = sim->Clock();
  // The old terrain sinks first; the new level's colliders and slingshot are
  // in place at 0.5 s, its pieces up by 1.2 s.
  sim->RunUntil(r + 0.45);
  EXPECT_LT(so.listaSpriteShape[1]->Object().Position().y, -20);
  sim->RunUntil(r + 2.1);

  ExpectPlaced(so, niveles[1], {}, 0.05f);
  EXPECT_TRUE(Near(GameManager::gameManager->honda->Position(), niveles[1].posicionHonda));
  const int newBlocks = static_cast<int>(niveles[1].posicionesBloques.size() - niveles[0].posicionesBloques.size());
  const int newEnemies = static_cast<int>(niveles[1].posicionesEnemigos.size() - niveles[0].posicionesEnemigos.size());
  ASSERT_GT(newBlocks, 0);
  EXPECT_EQ(so.listaBloques.size(), niveles[1].posicionesBloques.size());
  EXPECT_TRUE(std::equal(oldBlocks.begin(), oldBlocks.end(), so.listaBloques.begin())) << "old entries are kept";
  EXPECT_GE(so.poolP.at(1).size(), niveles[1].posicionesBloques.size()) << "the debris pool grows with the blocks";
  const int newDebris = static_cast<int>(so.poolP.at(1).size() - debris);
  EXPECT_GT(newDebris, 0) << "level 2 has more blocks than the debris pool held";
  EXPECT_EQ(sim->Instantiated() - created,
            static_cast<std::uint64_t>(newBlocks * blockTree + newEnemies * enemyTree + newDebris * debrisTree));
  // Fewer balloons, extras, grass tufts, tanks, pieces and colliders: the
  // pools keep their length and the surplus stays inactive.
  EXPECT_EQ(so.listaGlobos.size(), niveles[0].posicionesGlobos.size());
  EXPECT_EQ(so.listaTanques.size(), 1u);
  ASSERT_EQ(so.listaSpriteShape.size(), 2u);
  EXPECT_TRUE(so.listaSpriteShape[0]->Object().ActiveSelf());
  EXPECT_EQ(so.listaSpriteShape[0]->Object().Position().y, 0);
  EXPECT_FALSE(so.listaSpriteShape[1]->Object().ActiveSelf());
  EXPECT_EQ(so.listaSpriteShape[1]->Object().Position().y, -25);
  ASSERT_EQ(so.listaSpriteShapeEdgesColliders.size(), 2u);
  EXPECT_TRUE(so.listaSpriteShapeEdgesColliders[0]->Object().ActiveSelf());
  EXPECT_FALSE(so.listaSpriteShapeEdgesColliders[1]->Object().ActiveSelf());
  EXPECT_EQ(GameManager::gameManager->sumarPuntos, 52000 / 3);

  // 2 -> 3: the missing piece is made at (0, -25) by 0.5 s and rises with
  // the others; the surplus blocks go inactive.
  sim->RunUntil(7);
  const double r2 = sim->Clock();
  sim->RunUntil(r2 + 0.55);
  ASSERT_EQ(so.listaSpriteShape.size(), 3u);
  EXPECT_TRUE(Near(so.listaSpriteShape[2]->Object().Position(), {0, -25, 0}));
  sim->RunUntil(r2 + 2.1);
  ExpectPlaced(so, niveles[2], {}, 0.05f);
  for (const TerrainRenderer* piece : so.listaSpriteShape) EXPECT_EQ(piece->Object().Position().y, 0);
  EXPECT_EQ(GameManager::gameManager->sumarPuntos, 52000);
  EXPECT_EQ(sim->Dump()["physics"], "fixed");
}

// Going on without a win, from level 2 (three enemies alive) to level 3
// (one): the enemies left behind leave the group before the rebuild, as
// their deaths would have, so the group holds the new level's one enemy and
// its death can win the level.
TEST_F(MatchTest, NextLevelWithoutAWinLeavesOnlyTheNewLevelsEnemiesInTheGroup) {
  auto sim = Open(2, {At(3, SimVerb::kNextLevel)});
  ASSERT_TRUE(sim);
  const ObjectPollingSO& so = sim->Game().content->objectPollingSO;
  sim->RunUntil(3);
  SceneObject& group = *GameManager::gameManager->enemigos;
  ASSERT_EQ(LevelManager::nivel, 3);
  EXPECT_EQ(group.ChildCount(), 0) << "the level being left keeps no enemy in the group";
  sim->RunUntil(5.1);
  ASSERT_EQ(so.listaEnemigos.size(), 3u);
  ASSERT_EQ(group.ChildCount(), 1);
  EXPECT_EQ(group.Children()[0], &so.listaEnemigos[0]->Object());
  EXPECT_TRUE(group.Children()[0]->ActiveSelf());
  for (std::size_t i = 1; i < so.listaEnemigos.size(); ++i) {
    EXPECT_FALSE(so.listaEnemigos[i]->Object().ActiveSelf()) << "surplus enemy " << i;
    EXPECT_EQ(so.listaEnemigos[i]->Object().Parent(), nullptr) << "surplus enemy " << i;
  }
}

}  // namespace
