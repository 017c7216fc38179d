// The first build and the rebuild of a level, checked one frame either side
// of every moment of their timelines.
#include <gtest/gtest.h>

#include "core/tween_sweep.h"
#include "level_fixture.h"
#include "platform/terrain.h"

namespace level_test {
namespace {

LevelShape Mixed() {
  LevelShape s;
  s.bloques = 4;
  s.enemigos = 2;
  s.tanques = 1;
  s.globos = 2;
  s.extras = 2;
  s.grass = 2;
  s.piezas = 2;
  s.bordes = 2;
  return s;
}

TEST_F(LevelBuilderTest, FirstBuildPlacesRaisesTerrainAndRevealsOnItsTimeline) {
  const NivelesSo level = MakeLevel(Mixed());
  UseLevels({level});
  // Material values outlive scenes: the last match left the level shown.
  Material::SetFloat(so->shadersSo.materialSpriteDesaparecer, "_DissolveSpriteDesaparecer", 1);
  Material::SetFloat(so->shadersSo.materialGrassInteractive, "_DissolveGrassInteractive", 1);
  CreateMatch();
  StartClock();
  so->IniciarStart();

  EXPECT_EQ(SpriteDissolve(), 0);
  EXPECT_EQ(GrassDissolve(), 0);
  ASSERT_NE(so->posicionRespawn, nullptr);
  EXPECT_EQ(so->posicionRespawn->Name(), "Bloques");
  ExpectNear(so->posicionRespawn->Position(), {0, 0, 0}, "group");
  ASSERT_EQ(so->listaSpriteShape.size(), 2u);
  for (TerrainRenderer* piece : so->listaSpriteShape) {
    EXPECT_FALSE(piece->Object().ActiveSelf());
    ExpectNear(piece->Object().Position(), {0, -25, 0}, "hidden piece");
  }
  ASSERT_EQ(so->listaSpriteShapeEdgesColliders.size(), 2u);
  for (EdgeCollider* edge : so->listaSpriteShapeEdgesColliders) {
    EXPECT_TRUE(edge->Object().ActiveSelf());  // active from its creation
    ExpectNear(edge->Object().Position(), {0, 0, 0}, "edge object");
  }

  RunTo(0.1 - kFrame);
  EXPECT_TRUE(so->listaBloques.empty());
  EXPECT_TRUE(so->listaEnemigos.empty());
  RunTo(0.1 + kFrame);
  ExpectLevelShown(*so, level);
  EXPECT_EQ(so->listaBloques.size(), 4u);
  EXPECT_EQ(so->listaGrassInteractive.size(), 2u);
  EXPECT_EQ(gm->enemigos->ChildCount(), 2);

  RunTo(0.5 - kFrame);
  ExpectNear(gm->honda->Position(), {0, 0, 0}, "slingshot before 0.5 s");
  EXPECT_TRUE(so->listaSpriteShapeEdgesColliders[0]->Points().empty());
  RunTo(0.5 + kFrame);
  ExpectNear(gm->honda->Position(), level.posicionHonda, "slingshot");
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(so->listaSpriteShapeEdgesColliders[i]->Points(), level.edgeCollider2DPoints[i].colliderEdges);
    const TerrainRenderer& piece = *so->listaSpriteShape[i];
    const PosicionesSpriteShapes& r = level.posicionesSpriteShapes[i];
    ASSERT_EQ(piece.GetSpline().GetPointCount(), 3);
    for (int j = 0; j < 3; ++j) {
      const auto k = static_cast<std::size_t>(j);
      EXPECT_EQ(piece.GetSpline().GetPosition(j), r.posiciones[k]);
      EXPECT_EQ(piece.GetSpline().GetTangentMode(j), r.shapeTangentMode[k]);
      EXPECT_EQ(piece.GetSpline().GetLeftTangent(j), r.leftTangent[k]);
      EXPECT_EQ(piece.GetSpline().GetRightTangent(j), r.rightTangent[k]);
      EXPECT_EQ(piece.GetSpline().GetSpriteIndex(j), r.indexSprite[k]);
    }
    EXPECT_EQ(piece.Profile(), r.spriteShapeRender);
    EXPECT_EQ(piece.RebuildCount(), 1);
    EXPECT_FALSE(piece.Object().ActiveSelf());
  }

  RunTo(0.7 - kFrame);
  EXPECT_FALSE(so->listaSpriteShape[0]->Object().ActiveSelf());
  EXPECT_EQ(honda->anchorPos, Vec2(0, 0));
  RunTo(0.7 + kFrame);
  for (std::size_t i = 0; i < 2; ++i) {
    const TerrainRenderer& piece = *so->listaSpriteShape[i];
    EXPECT_TRUE(piece.Object().ActiveSelf());
    EXPECT_EQ(piece.SortingOrder(), level.posicionesSpriteShapes[i].sortingOrder);
    EXPECT_GT(piece.Object().Position().y, -25);
    EXPECT_LT(piece.Object().Position().y, 0);
  }
  // The slingshot re-read its anchor after being moved.
  EXPECT_NEAR(honda->anchorPos.x, level.posicionHonda.x + 0.5f, 1e-4f);
  EXPECT_NEAR(honda->anchorPos.y, level.posicionHonda.y + 1.5f, 1e-4f);

  RunTo(1.2 - 2 * kFrame);  // a tween made in a frame plays that frame's time too
  EXPECT_LT(so->listaSpriteShape[0]->Object().Position().y, 0);
  RunTo(1.2 + kFrame);
  for (TerrainRenderer* piece : so->listaSpriteShape) ExpectNear(piece->Object().Position(), {0, 0, 0}, "risen piece");

  RunTo(1.5 - kFrame);
  EXPECT_EQ(SpriteDissolve(), 0);
  EXPECT_EQ(GrassDissolve(), 0);
  RunTo(1.5 + kFrame);
  EXPECT_GT(SpriteDissolve(), 0);
  EXPECT_GT(GrassDissolve(), 0);
  RunTo(2.5 - kFrame);
  EXPECT_LT(SpriteDissolve(), 1);
  EXPECT_EQ(Physics::GetSimulationMode(), SimulationMode::Script);
  RunTo(2.5 + kFrame);
  EXPECT_EQ(SpriteDissolve(), 1);
  EXPECT_EQ(GrassDissolve(), 1);
  EXPECT_EQ(Physics::GetSimulationMode(), SimulationMode::Fixed);
}

// A restart: what happened in the attempt is undone by the same pool
// entries, behind the dissolve, with the physics held still, and no object
// is created.
TEST_F(LevelBuilderTest, RebuildBurstsClearsAndPlacesAgainWithTheSameObjects) {
  const NivelesSo level = MakeLevel(Mixed());
  UseLevels({level});
  CreateMatch();
  so->IniciarStart();
  StartClock();
  RunTo(3.0);
  ASSERT_EQ(Physics::GetSimulationMode(), SimulationMode::Fixed);

  // The attempt: a block knocked away, one gone out of bounds (hidden), one
  // broken (inactive), an enemy dead (it left the group), a tuft cut.
  so->listaBloques[0]->Object().SetPosition({-60, 12, 0});
  so->listaBloques[1]->spriteRenderer->SetEnabled(false);
  so->listaBloques[2]->Object().SetActive(false);
  so->listaEnemigos[0]->Object().SetParent(nullptr, true);
  so->listaGrassInteractive[0]->Object().SetActive(false);
  const std::vector<Bloques*> bloques = so->listaBloques;
  const std::vector<Enemy*> enemigos = so->listaEnemigos;
  ASSERT_EQ(ActiveIn(so->poolP[1]), 0);
  const std::uint64_t created = Created();

  StopEverything();
  StartClock();
  so->ResetearTodos();
  EXPECT_EQ(Physics::GetSimulationMode(), SimulationMode::Script);
  // Only the two blocks still shown and active burst.
  EXPECT_EQ(ActiveIn(so->poolP[1]), 2);

  RunTo(0.3 + kFrame);
  EXPECT_EQ(GrassDissolve(), 0);
  RunTo(0.7 - kFrame);
  EXPECT_GT(SpriteDissolve(), 0);
  EXPECT_TRUE(so->listaBloques[0]->Object().ActiveSelf());
  RunTo(0.7 + kFrame);
  EXPECT_EQ(SpriteDissolve(), 0);
  auto expectAllInactive = [&] {
    for (auto* b : so->listaBloques) EXPECT_FALSE(b->Object().ActiveSelf());
    for (auto* e : so->listaEnemigos) EXPECT_FALSE(e->Object().ActiveSelf());
    for (auto* t : so->listaTanques) EXPECT_FALSE(t->Object().ActiveSelf());
    for (auto* g : so->listaGlobos) EXPECT_FALSE(g->Object().ActiveSelf());
    for (auto* o : so->listaObjectosExtras) EXPECT_FALSE(o->Object().ActiveSelf());
    for (auto* g : so->listaGrassInteractive) EXPECT_FALSE(g->Object().ActiveSelf());
  };
  expectAllInactive();
  RunTo(0.8 - kFrame);
  expectAllInactive();
  RunTo(0.8 + kFrame);
  ExpectLevelShown(*so, level);
  EXPECT_EQ(so->listaBloques, bloques);
  EXPECT_EQ(so->listaEnemigos, enemigos);
  EXPECT_EQ(gm->enemigos->ChildCount(), 2);
  EXPECT_TRUE(so->listaBloques[1]->spriteRenderer->Enabled());

  RunTo(1.2 - kFrame);
  EXPECT_EQ(SpriteDissolve(), 0);
  RunTo(1.5 + kFrame);
  EXPECT_EQ(GrassDissolve(), 1);
  RunTo(1.9 - kFrame);
  EXPECT_LT(SpriteDissolve(), 1);
  EXPECT_EQ(Physics::GetSimulationMode(), SimulationMode::Script);
  RunTo(1.9 + kFrame);
  EXPECT_EQ(SpriteDissolve(), 1);
  EXPECT_EQ(Physics::GetSimulationMode(), SimulationMode::Fixed);

  EXPECT_EQ(Created(), created);
  // A restart leaves the terrain where it was.
  for (TerrainRenderer* piece : so->listaSpriteShape) {
    EXPECT_TRUE(piece->Object().ActiveSelf());
    EXPECT_EQ(piece->RebuildCount(), 1);
  }
}

// The next-level path calls the rebuild twice in one frame: every standing
// block bursts twice, clearing and placement each run twice at 0.7 s and
// 0.8 s, and the level ends as after one call.
TEST_F(LevelBuilderTest, TwoRebuildsInOneFrameEndLikeOne) {
  LevelShape shape = Mixed();
  shape.bloques = 3;
  const NivelesSo level = MakeLevel(shape);
  UseLevels({level});
  CreateMatch();
  so->IniciarStart();
  StartClock();
  RunTo(3.0);
  so->listaBloques[2]->Object().SetPosition({-40, 30, 0});
  const std::uint64_t created = Created();

  StopEverything();
  StartClock();
  so->ResetearTodos();
  so->ResetearTodos();
  EXPECT_EQ(ActiveIn(so->poolP[1]), 6);

  RunTo(0.7 - kFrame);
  EXPECT_TRUE(so->listaBloques[0]->Object().ActiveSelf());
  RunTo(0.7 + kFrame);
  for (auto* b : so->listaBloques) EXPECT_FALSE(b->Object().ActiveSelf());
  RunTo(0.8 - kFrame);
  for (auto* b : so->listaBloques) EXPECT_FALSE(b->Object().ActiveSelf());
  RunTo(0.8 + kFrame);
  ExpectLevelShown(*so, level);
  EXPECT_EQ(gm->enemigos->ChildCount(), 2);
  EXPECT_EQ(Routines::RunningCount(), 0);
  RunTo(1.9 - kFrame);
  EXPECT_EQ(Physics::GetSimulationMode(), SimulationMode::Script);
  RunTo(1.9 + kFrame);
  EXPECT_EQ(Physics::GetSimulationMode(), SimulationMode::Fixed);
  EXPECT_EQ(SpriteDissolve(), 1);
  EXPECT_EQ(Created(), created);
}

// Leaving the match forgets the pools before the tween sweep, so a rebuild's
// dissolve-out completed by that sweep runs its clearing step on empty pools:
// it must touch and create nothing, and nothing it starts may outlive the
// routine stop that follows.
TEST_F(LevelBuilderTest, LeavingDuringARebuildTouchesNothingForgotten) {
  const NivelesSo level = MakeLevel(Mixed());
  UseLevels({level});
  CreateMatch();
  so->IniciarStart();
  StartClock();
  RunTo(3.0);
  StopEverything();
  StartClock();
  so->ResetearTodos();
  RunTo(0.3);
  const std::vector<Bloques*> bloques = so->listaBloques;
  const std::uint64_t created = Created();

  so->VaciarVariables();
  TweenSweep();
  Routines::StopAll();
  LevelManager::nivel = 0;
  EXPECT_TRUE(so->poolP.empty());
  EXPECT_TRUE(so->listaBloques.empty());
  EXPECT_EQ(so->cantidadSpriteShapes, 0);
  RunTo(2.5);
  EXPECT_EQ(Created(), created);
  EXPECT_EQ(Routines::RunningCount(), 0);
  // The forgotten objects were left as the sweep found them.
  for (Bloques* b : bloques) EXPECT_TRUE(b->Object().ActiveSelf());
}

}  // namespace
}  // namespace level_test
