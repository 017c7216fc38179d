// Moving on to the next level: the terrain swap and the rebuild of the new
// layout with pools that grow only by what the new level needs; and the
// candies that stored progress hides.
#include <gtest/gtest.h>

#include "level_fixture.h"
#include "platform/terrain.h"

namespace level_test {
namespace {

// The next-level path: the routines and tweens are stopped, the terrain
// routine starts while nivel still names the level being left, nivel is
// raised, and the rebuild places the new level.
void NextLevel(ObjectPollingSO& so) {
  StopEverything();
  so.AnimacionesSpriteShapeArriba();
  LevelManager::nivel += 1;
  so.ResetearTodos();
}

TEST_F(LevelBuilderTest, NextLevelCreatesOnlyTheDifferenceAndHidesTheSurplus) {
  LevelShape a;
  a.bloques = 3;
  a.enemigos = 1;
  a.globos = 3;
  a.piezas = 1;
  a.bordes = 1;
  LevelShape b = a;
  b.bloques = 5;
  b.enemigos = 2;
  b.globos = 1;
  b.piezas = 2;
  const NivelesSo levelA = MakeLevel(a);
  const NivelesSo levelB = MakeLevel(b, 2.5f);
  UseLevels({levelA, levelB});
  // A debris pool smaller than the first level, so both builds grow it.
  so->objectPoolingParticulas[1].size = 2;
  CreateMatch();
  so->IniciarStart();
  StartClock();
  RunTo(3.0);
  ASSERT_EQ(so->listaBloques.size(), 3u);
  EXPECT_EQ(so->poolP[1].size(), 3u);
  const std::vector<Bloques*> oldBlocks = so->listaBloques;
  const std::vector<Globos*> oldBalloons = so->listaGlobos;
  const std::uint64_t created = Created();

  StartClock();
  NextLevel(*so);
  RunTo(0.5 + kFrame);
  // The missing terrain piece is made hidden, to rise with the others.
  ASSERT_EQ(so->listaSpriteShape.size(), 2u);
  SceneObject& newPiece = so->listaSpriteShape[1]->Object();
  EXPECT_FALSE(newPiece.ActiveSelf());
  ExpectNear(newPiece.Position(), {0, -25, 0}, "new piece");
  RunTo(0.8 + kFrame);
  ExpectLevelShown(*so, levelB);
  EXPECT_TRUE(newPiece.ActiveSelf());

  ASSERT_EQ(so->listaBloques.size(), 5u);
  EXPECT_TRUE(std::equal(oldBlocks.begin(), oldBlocks.end(), so->listaBloques.begin()));
  EXPECT_EQ(so->listaBloques[3]->Object().Parent(), so->posicionRespawn);
  EXPECT_EQ(so->listaBloques[4]->Object().Parent(), so->posicionRespawn);
  ASSERT_GE(so->poolP[1].size(), 5u);
  EXPECT_EQ(so->listaGlobos, oldBalloons);  // fewer balloons: nothing made, the rest hidden
  EXPECT_FALSE(so->listaGlobos[1]->Object().ActiveSelf());
  EXPECT_FALSE(so->listaGlobos[2]->Object().ActiveSelf());
  ASSERT_EQ(so->listaEnemigos.size(), 2u);
  EXPECT_EQ(gm->enemigos->ChildCount(), 2);

  // Exactly the two blocks, the two debris bursts, the enemy and the terrain
  // piece that level 2 needs beyond level 1, each with its template's tree.
  const auto& debris = so->poolP[1];
  const std::uint64_t expected = static_cast<std::uint64_t>(
      TreeSize(so->listaBloques[3]->Object()) + TreeSize(so->listaBloques[4]->Object()) +
      TreeSize(*debris[debris.size() - 1]) + TreeSize(*debris[debris.size() - 2]) +
      TreeSize(so->listaEnemigos[1]->Object()) + TreeSize(newPiece));
  EXPECT_EQ(debris.size(), 5u);
  EXPECT_EQ(Created() - created, expected);
}

// Old pieces sink from 0 to 0.5 s; at 0.5 s the new colliders and the
// slingshot are in place; the new pieces rise from 0.7 s to 1.2 s. Level 2
// has one piece fewer (it stays hidden at -25) and one collider more.
TEST_F(LevelBuilderTest, NextLevelTerrainSinksSwapsAndRises) {
  LevelShape a;
  a.piezas = 2;
  a.bordes = 2;
  a.honda = {-10, -7, 0};
  LevelShape b;
  b.piezas = 1;
  b.bordes = 3;
  b.honda = {-14, -5, 0};
  const NivelesSo levelA = MakeLevel(a);
  const NivelesSo levelB = MakeLevel(b, 4);
  UseLevels({levelA, levelB});
  CreateMatch();
  so->IniciarStart();
  StartClock();
  RunTo(3.0);
  ASSERT_EQ(so->listaSpriteShape.size(), 2u);
  ASSERT_EQ(so->listaSpriteShapeEdgesColliders.size(), 2u);
  TerrainRenderer* piece0 = so->listaSpriteShape[0];
  TerrainRenderer* piece1 = so->listaSpriteShape[1];

  StartClock();
  NextLevel(*so);
  RunTo(0.25);
  for (TerrainRenderer* piece : {piece0, piece1}) {
    EXPECT_TRUE(piece->Object().ActiveSelf());
    EXPECT_LT(piece->Object().Position().y, 0);
    EXPECT_GT(piece->Object().Position().y, -25);
  }
  RunTo(0.5 - kFrame);
  EXPECT_TRUE(piece0->Object().ActiveSelf());
  ExpectNear(gm->honda->Position(), a.honda, "slingshot of level 1");
  EXPECT_EQ(so->listaSpriteShapeEdgesColliders[0]->Points(), levelA.edgeCollider2DPoints[0].colliderEdges);

  RunTo(0.5 + kFrame);
  EXPECT_FALSE(piece0->Object().ActiveSelf());
  EXPECT_FALSE(piece1->Object().ActiveSelf());
  ExpectNear(piece0->Object().Position(), {0, -25, 0}, "sunk piece");
  ExpectNear(gm->honda->Position(), b.honda, "slingshot of level 2");
  EXPECT_EQ(so->cantidadSpriteShapes, 1);
  EXPECT_EQ(so->cantidadEdgeCollider, 3);
  ASSERT_EQ(so->listaSpriteShapeEdgesColliders.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(so->listaSpriteShapeEdgesColliders[i]->Object().ActiveSelf());
    EXPECT_EQ(so->listaSpriteShapeEdgesColliders[i]->Points(), levelB.edgeCollider2DPoints[i].colliderEdges);
  }
  EXPECT_EQ(piece0->GetSpline().GetPosition(0), levelB.posicionesSpriteShapes[0].posiciones[0]);
  EXPECT_EQ(piece0->RebuildCount(), 2);
  EXPECT_EQ(piece1->RebuildCount(), 1);

  RunTo(0.7 - kFrame);
  EXPECT_FALSE(piece0->Object().ActiveSelf());
  RunTo(0.7 + kFrame);
  EXPECT_TRUE(piece0->Object().ActiveSelf());
  EXPECT_GT(piece0->Object().Position().y, -25);
  EXPECT_FALSE(piece1->Object().ActiveSelf());
  RunTo(1.2 - 2 * kFrame);  // a tween made in a frame plays that frame's time too
  EXPECT_LT(piece0->Object().Position().y, 0);
  RunTo(1.2 + kFrame);
  ExpectNear(piece0->Object().Position(), {0, 0, 0}, "risen piece");
  EXPECT_FALSE(piece1->Object().ActiveSelf());
  ExpectNear(piece1->Object().Position(), {0, -25, 0}, "surplus piece");
  EXPECT_NEAR(honda->anchorPos.x, b.honda.x + 0.5f, 1e-4f);
  EXPECT_NEAR(honda->anchorPos.y, b.honda.y + 1.5f, 1e-4f);
}

// A second next level while the first one's terrain is still sinking stops
// that routine before it has laid its level. The new routine first finishes
// it (level 2 laid, level 1's second piece and collider put away), so level
// 3, with one piece and one collider, stands on its own ground alone.
TEST_F(LevelBuilderTest, NextLevelDuringTheSinkingStillEndsOnTheNewGroundAlone) {
  LevelShape a;
  a.piezas = 2;
  a.bordes = 2;
  LevelShape b;
  b.piezas = 1;
  b.bordes = 1;
  b.honda = {-12, -6, 0};
  LevelShape c = b;
  c.honda = {-14, -5, 0};
  const NivelesSo levelC = MakeLevel(c, 6);
  UseLevels({MakeLevel(a), MakeLevel(b, 3), levelC});
  CreateMatch();
  so->IniciarStart();
  StartClock();
  RunTo(3.0);

  StartClock();
  NextLevel(*so);
  RunTo(0.2);
  NextLevel(*so);
  RunTo(2.0);
  ASSERT_EQ(LevelManager::nivel, 3);
  ASSERT_EQ(so->listaSpriteShape.size(), 2u);
  ASSERT_EQ(so->listaSpriteShapeEdgesColliders.size(), 2u);
  EXPECT_TRUE(so->listaSpriteShape[0]->Object().ActiveSelf());
  ExpectNear(so->listaSpriteShape[0]->Object().Position(), {0, 0, 0}, "piece of level 3");
  EXPECT_EQ(so->listaSpriteShape[0]->GetSpline().GetPosition(0), levelC.posicionesSpriteShapes[0].posiciones[0]);
  EXPECT_FALSE(so->listaSpriteShape[1]->Object().ActiveSelf()) << "level 1's second piece";
  EXPECT_TRUE(so->listaSpriteShapeEdgesColliders[0]->Object().ActiveSelf());
  EXPECT_EQ(so->listaSpriteShapeEdgesColliders[0]->Points(), levelC.edgeCollider2DPoints[0].colliderEdges);
  EXPECT_FALSE(so->listaSpriteShapeEdgesColliders[1]->Object().ActiveSelf()) << "level 1's second collider";
  ExpectNear(gm->honda->Position(), c.honda, "slingshot of level 3");
}

// Stored flags hide their candies at every placement; a candy collected in
// an attempt that is then restarted comes back, since only stored flags hide.
TEST_F(LevelBuilderTest, CandiesStoredAsCollectedStayHidden) {
  LevelShape s;
  s.extras = 3;
  const NivelesSo level = MakeLevel(s);
  UseLevels({level});
  const std::vector<bool> stored = {false, true, false};
  datosSO.nivelesCargados.caramelo[0].caramelo = stored;
  CreateMatch();
  StartClock();
  so->IniciarStart();
  RunTo(0.1 + kFrame);
  ExpectLevelShown(*so, level, stored);

  so->listaObjectosExtras[2]->Object().SetActive(false);  // picked up, not stored
  RunTo(3.0);
  StopEverything();
  StartClock();
  so->ResetearTodos();
  RunTo(0.8 + kFrame);
  ExpectLevelShown(*so, level, stored);
  EXPECT_TRUE(so->listaObjectosExtras[2]->Object().ActiveSelf());
}

}  // namespace
}  // namespace level_test
