// A restart or a next level at any frame while the terrain comes in, as the
// runner's events make them: stopping every routine cuts the terrain routine
// there, and the level must still end whole (terrain shown, colliders laid,
// slingshot in place) with its free bodies resting on that ground.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "flight/honda.h"
#include "match_helpers.h"
#include "menu/level_manager.h"
#include "platform/physics.h"
#include "runner/sim_match_fixture.h"

namespace {

// One family of moments: the events before the one under test, the clock
// they leave behind, the verb tried at every frame after it, and the level
// it ends on (the match opens level 1).
struct Moment {
  const char* name;
  std::vector<SimEvent> before;
  double from;
  const char* verb;
  int endLevel;
};

const Moment kMoments[] = {
    {"RestartAfterTheStart", {}, 0, SimVerb::kRestart, 1},
    {"NextLevelAfterTheStart", {}, 0, SimVerb::kNextLevel, 2},
    {"RestartAfterANextLevel", {{3, SimVerb::kNextLevel, 0, {}}}, 3, SimVerb::kRestart, 2},
    {"NextLevelAfterANextLevel", {{3, SimVerb::kNextLevel, 0, {}}}, 3, SimVerb::kNextLevel, 3},
};

// The terrain routine ends 1.2 s after it starts; the frames tried reach a
// little past it.
constexpr int kFramesTried = 80;
// From the last event: the rebuild brings the physics back at 1.9 s, and the
// free bodies get 1.5 s more to fall if there were no ground.
constexpr double kSettle = 3.4;
// How far a free body may settle from its authored place on the ground, in
// units and in degrees (the stacked blocks of level 2 lean by about 0.16).
constexpr float kResting = 0.25f;

void PrintTo(const Moment& m, std::ostream* out) { *out << m.name; }

class CutTerrainTest : public MatchTest, public ::testing::WithParamInterface<Moment> {
 protected:
  // Every block of the test levels free, so that a missing ground shows in
  // the blocks as well as in the enemies and tanks.
  void FreeEveryBlock() {
    for (int level = 1; level <= 3; ++level) {
      const std::string path = folder.ContentFile("levels/level_00" + std::to_string(level) + ".json");
      std::ifstream in(path);
      nlohmann::json layout = nlohmann::json::parse(in);
      in.close();
      for (auto& block : layout["posicionesBloques"]) block["isKinematic"] = false;
      std::ofstream(path, std::ios::trunc) << layout.dump(1);
    }
  }
};

// The level's pieces shown at y 0 with their own splines, its colliders
// active with its points, the rest of both pools inactive, the slingshot at
// its place with the anchor read there.
void ExpectWholeTerrain(const ObjectPollingSO& so, const NivelesSo& n) {
  ASSERT_GE(so.listaSpriteShape.size(), n.posicionesSpriteShapes.size());
  for (std::size_t i = 0; i < so.listaSpriteShape.size(); ++i) {
    const TerrainRenderer& piece = *so.listaSpriteShape[i];
    if (i >= n.posicionesSpriteShapes.size()) {
      EXPECT_FALSE(piece.Object().ActiveSelf()) << "surplus piece " << i;
      continue;
    }
    const auto& points = n.posicionesSpriteShapes[i].posiciones;
    EXPECT_TRUE(piece.Object().ActiveSelf()) << "piece " << i;
    EXPECT_EQ(piece.Object().Position().y, 0) << "piece " << i;
    ASSERT_EQ(piece.GetSpline().GetPointCount(), static_cast<int>(points.size())) << "piece " << i;
    EXPECT_EQ(piece.GetSpline().GetPosition(0), points[0]) << "piece " << i << " shows another level";
  }
  ASSERT_GE(so.listaSpriteShapeEdgesColliders.size(), n.edgeCollider2DPoints.size());
  for (std::size_t i = 0; i < so.listaSpriteShapeEdgesColliders.size(); ++i) {
    const EdgeCollider& edge = *so.listaSpriteShapeEdgesColliders[i];
    if (i >= n.edgeCollider2DPoints.size()) {
      EXPECT_FALSE(edge.Object().ActiveSelf()) << "surplus collider " << i;
      continue;
    }
    EXPECT_TRUE(edge.Object().ActiveSelf()) << "collider " << i;
    EXPECT_EQ(edge.Points(), n.edgeCollider2DPoints[i].colliderEdges) << "collider " << i;
  }
  const SceneObject& honda = *GameManager::gameManager->honda;
  EXPECT_TRUE(Near(honda.Position(), n.posicionHonda))
      << "slingshot at " << honda.Position().x << ", " << honda.Position().y;
  ASSERT_TRUE(Honda::honda && Honda::honda->posicionAnchor);
  EXPECT_EQ(Honda::honda->anchorPos, Honda::honda->posicionAnchor->Position().xy());
}

TEST_P(CutTerrainTest, TheLevelEndsWholeWhateverTheFrame) {
  FreeEveryBlock();
  const Moment& m = GetParam();
  for (int frame = 0; frame <= kFramesTried; ++frame) {
    const double at = m.from + frame * kFrame;
    SCOPED_TRACE(std::string(m.verb) + " at " + std::to_string(at) + " s");
    std::vector<SimEvent> events = m.before;
    events.push_back({at, m.verb, 0, {}});
    auto sim = Open(1, events, at + kSettle);
    ASSERT_TRUE(sim);
    sim->Run();
    const ObjectPollingSO& so = sim->Game().content->objectPollingSO;
    const NivelesSo& n = sim->Game().content->contenedorDatos.niveles[static_cast<std::size_t>(m.endLevel - 1)];
    ASSERT_EQ(LevelManager::nivel, m.endLevel);
    EXPECT_EQ(Physics::GetSimulationMode(), SimulationMode::Fixed);
    EXPECT_EQ(SpritesDissolve(so), 1);
    ExpectWholeTerrain(so, n);
    // Blocks, enemies and tanks stand where they were placed: they rest on
    // the ground, and every enemy of the level counts in the group.
    ExpectPlaced(so, n, {}, kResting);
    // The first moment that fails is enough to read.
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, CutTerrainTest, ::testing::ValuesIn(kMoments),
                         [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace
