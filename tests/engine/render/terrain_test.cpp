#include <cmath>

#include "engine/render/terrain_geometry.h"
#include "platform/terrain.h"
#include "render_fixture.h"

namespace {

Spline TwoPoints(TangentMode mode) {
  Spline s;
  s.InsertPointAt(0, {0, 0, 0});
  s.InsertPointAt(1, {4, 0, 0});
  for (int i = 0; i < 2; ++i) s.SetTangentMode(i, mode);
  s.SetRightTangent(0, {0, 2, 0});
  s.SetLeftTangent(1, {5, 5, 0});
  s.SetRightTangent(1, {1, 1, 0});
  return s;
}

TEST(SplineTest, TangentModesShapeTheSegment) {
  struct Case {
    TangentMode mode;
    Vec2 middle;
  };
  // Bezier handles: linear none; continuous in = -right of the end point,
  // (3, -1); broken in = its left tangent, (9, 5).
  for (Case k : {Case{TangentModes::kLinear, {2, 0}}, Case{TangentModes::kContinuous, {1.625f, 0.375f}},
                 Case{TangentModes::kBroken, {3.875f, 2.625f}}}) {
    SCOPED_TRACE(k.mode);
    Spline s = TwoPoints(k.mode);
    Vec2 mid = engine::EvaluateSegment(s.Points()[0], s.Points()[1], 0.5f);
    EXPECT_NEAR(mid.x, k.middle.x, 1e-5);
    EXPECT_NEAR(mid.y, k.middle.y, 1e-5);
    Vec2 end = engine::EvaluateSegment(s.Points()[0], s.Points()[1], 1);
    EXPECT_NEAR(end.x, 4, 1e-6);
    EXPECT_NEAR(end.y, 0, 1e-6);
  }
}

// The direction of the curve just before and just after the middle point
// of three: the same for a continuous point, different for a broken one
// whose handles point different ways.
TEST(SplineTest, ContinuousPointsAreSmoothAndBrokenOnesMayKink) {
  auto turn = [](TangentMode mode) {
    Spline s;
    s.InsertPointAt(0, {0, 0, 0});
    s.InsertPointAt(1, {5, 2, 0});
    s.InsertPointAt(2, {10, 0, 0});
    for (int i = 0; i < 3; ++i) s.SetTangentMode(i, mode);
    s.SetRightTangent(1, {2, 1, 0});
    s.SetLeftTangent(1, {-1, 2, 0});
    const auto& p = s.Points();
    Vec2 before = (p[1].position.xy() - engine::EvaluateSegment(p[0], p[1], 0.999f)).Normalized();
    Vec2 after = (engine::EvaluateSegment(p[1], p[2], 0.001f) - p[1].position.xy()).Normalized();
    return before.x * after.x + before.y * after.y;  // cosine of the turn
  };
  EXPECT_GT(turn(TangentModes::kContinuous), 0.999f);
  EXPECT_LT(turn(TangentModes::kBroken), 0.9f);
}

TEST(SplineTest, PointsAreInsertedAtTheirIndex) {
  Spline s;
  s.InsertPointAt(0, {1, 0, 0});
  s.InsertPointAt(0, {0, 0, 0});
  s.InsertPointAt(5, {3, 0, 0});  // past the end: appended
  s.InsertPointAt(2, {2, 0, 0});
  ASSERT_EQ(s.GetPointCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.GetPosition(i).x, static_cast<float>(i));
  s.SetSpriteIndex(9, 3);  // outside: ignored
  EXPECT_EQ(s.GetSpriteIndex(9), 0);
}

TEST(TerrainGeometryTest, FillLiesUnderTheCurveDownToTheFloor) {
  Spline s;
  s.InsertPointAt(0, {-10, 0, 0});
  s.InsertPointAt(1, {0, 3, 0});
  s.InsertPointAt(2, {10, -1, 0});
  s.SetTangentMode(1, TangentModes::kContinuous);
  s.SetRightTangent(1, {3, 0, 0});
  engine::TerrainProfileParams params;
  params.detail = 8;
  params.fillDepth = 5;
  TerrainGeometry g = engine::BuildTerrainGeometry(s, params);

  // Both segments bend through point 1's handles: 8 samples each and the
  // end point.
  EXPECT_EQ(g.curve.size(), 17u);
  float lowest = 0;
  for (Vec2 p : g.curve) lowest = std::min(lowest, p.y);
  EXPECT_EQ(g.fillIndices.size(), (g.curve.size() - 1) * 6);
  for (std::size_t i = 0; i < g.fill.size(); i += 2) {
    EXPECT_EQ(g.fill[i].position, g.curve[i / 2]);
    EXPECT_FLOAT_EQ(g.fill[i + 1].position.y, lowest - 5);
    EXPECT_FLOAT_EQ(g.fill[i + 1].position.x, g.curve[i / 2].x);
  }
  // Every fill triangle has a non-zero area: no degenerate strip.
  for (std::size_t i = 0; i < g.fillIndices.size(); i += 3) {
    Vec2 a = g.fill[g.fillIndices[i]].position, b = g.fill[g.fillIndices[i + 1]].position,
         c = g.fill[g.fillIndices[i + 2]].position;
    float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    EXPECT_GT(std::fabs(area), 1e-4f);
  }
}

TEST(TerrainGeometryTest, EdgeBandStraddlesTheCurveFacingUpEitherWay) {
  for (bool rightToLeft : {false, true}) {
    SCOPED_TRACE(rightToLeft);
    Spline s;
    s.InsertPointAt(0, {rightToLeft ? 6.f : 0.f, 1, 0});
    s.InsertPointAt(1, {rightToLeft ? 0.f : 6.f, 1, 0});
    engine::TerrainProfileParams params;
    params.edgeHeight = 1;
    params.edgeOffset = 0.75f;
    params.edgeRepeat = {2};
    TerrainGeometry g = engine::BuildTerrainGeometry(s, params);
    ASSERT_EQ(g.edge.size(), 4u);
    EXPECT_NEAR(g.edge[0].position.y, 0.75f, 1e-5);  // below: a quarter
    EXPECT_NEAR(g.edge[1].position.y, 1.75f, 1e-5);  // above: three quarters
    EXPECT_NEAR(g.edge[3].uv.x, 3, 1e-5);            // 6 units of a 2-unit image
  }
}

TEST(TerrainGeometryTest, EdgeRunsFollowTheSpriteIndexOfEachSegment) {
  Spline s;
  for (int i = 0; i < 5; ++i) s.InsertPointAt(i, {static_cast<float>(i), 0, 0});
  // The last point starts no segment, so its 7 is never used.
  int sprites[5] = {0, 0, 1, 0, 7};
  for (int i = 0; i < 5; ++i) s.SetSpriteIndex(i, sprites[i]);
  TerrainGeometry g = engine::BuildTerrainGeometry(s, {});
  ASSERT_EQ(g.edgeRuns.size(), 3u);
  EXPECT_EQ(g.edgeRuns[0].spriteIndex, 0);
  EXPECT_EQ(g.edgeRuns[0].indexCount, 12u);  // segments 0-1 and 1-2
  EXPECT_EQ(g.edgeRuns[1].spriteIndex, 1);
  EXPECT_EQ(g.edgeRuns[1].indexCount, 6u);
  EXPECT_EQ(g.edgeRuns[2].spriteIndex, 0);
  EXPECT_EQ(g.edgeRuns[2].indexCount, 6u);
}

class TerrainRendererTest : public RenderFixture {};

TEST_F(TerrainRendererTest, DrawsTheLastBuiltGeometryMovedWithItsObject) {
  SpriteRef fill = Sprite("fill");
  SpriteRef grass = Sprite("grass", 2, 1);
  SpriteRef rock = Sprite("rock");
  ShapeProfileRef profile = AssetRegistry::Get().AddShapeProfile(
      {"ground", "", {{"fillDepth", 10}}, {"fill", "grass", "rock"}});
  SceneObject& o = scene().CreateObject("terrain");
  o.SetPosition({0, -25, 0});
  auto& t = o.AddComponent<TerrainRenderer>();
  t.SetProfile(profile);
  t.SetSortingOrder(4);
  Spline& s = t.GetSpline();
  s.InsertPointAt(0, {-5, 0, 0});
  s.InsertPointAt(1, {0, 0, 0});
  s.InsertPointAt(2, {5, 0, 0});
  s.SetSpriteIndex(1, 1);
  EXPECT_TRUE(Frame().world.empty());  // nothing built yet

  t.RebuildGeometry();
  s.SetPosition(2, {50, 0, 0});  // not built: not drawn
  const engine::DrawList& list = Frame();
  ASSERT_EQ(list.world.size(), 3u);
  EXPECT_EQ(list.world[0].kind, engine::DrawKind::kTerrainFill);
  EXPECT_EQ(list.world[0].sprite, fill);
  EXPECT_EQ(list.world[1].sprite, grass);
  EXPECT_EQ(list.world[2].sprite, rock);
  float maxX = -1e9f, maxY = -1e9f;
  for (std::uint32_t i = 0; i < list.world[0].indexCount; ++i) {
    const auto& v = list.vertices[list.indices[list.world[0].firstIndex + i]];
    maxX = std::max(maxX, v.position.x);
    maxY = std::max(maxY, v.position.y);
  }
  EXPECT_FLOAT_EQ(maxX, 5);
  EXPECT_FLOAT_EQ(maxY, -25);
  EXPECT_EQ(list.world[0].sortingOrder, 4);
  EXPECT_EQ(t.RebuildCount(), 1);
}

// The world-space mesh is kept between frames: a move of the object or of
// a parent, or a new build, must show in the next frame.
TEST_F(TerrainRendererTest, KeptMeshFollowsMovesOfItsObjectAndItsParentAndNewBuilds) {
  Sprite("fill");
  ShapeProfileRef profile = AssetRegistry::Get().AddShapeProfile({"ground", "", {}, {"fill"}});
  SceneObject& parent = scene().CreateObject("parent");
  SceneObject& o = scene().CreateObject("terrain", &parent);
  auto& t = o.AddComponent<TerrainRenderer>();
  t.SetProfile(profile);
  t.GetSpline().InsertPointAt(0, {-5, 0, 0});
  t.GetSpline().InsertPointAt(1, {5, 0, 0});
  t.RebuildGeometry();
  // How far the drawn fill is from the built geometry placed by the
  // object's transform as it stands now.
  auto offBy = [&] {
    const engine::DrawList& list = Frame();
    const engine::DrawItem& fill = list.world.at(0);
    EXPECT_EQ(fill.vertexCount, t.Geometry().fill.size());
    float worst = 0;
    for (std::uint32_t i = 0; i < fill.vertexCount; ++i) {
      const Vec3 want = o.TransformPoint(Vec3(t.Geometry().fill[i].position, 0));
      worst = std::max(worst, (list.vertices[fill.firstVertex + i].position - want).Length());
    }
    return worst;
  };
  EXPECT_LT(offBy(), 1e-4f);
  o.SetLocalPosition({1, -25, 0});
  EXPECT_LT(offBy(), 1e-4f);
  parent.SetLocalRotation(90);
  parent.SetLocalScale({2, 1, 1});
  EXPECT_LT(offBy(), 1e-4f);
  parent.SetLocalPosition({3, 3, 0});
  EXPECT_LT(offBy(), 1e-4f);

  t.GetSpline().SetPosition(1, {9, 0, 0});
  t.RebuildGeometry();
  float rightmost = -1e9f;
  for (const TerrainVertex& v : t.Geometry().fill) rightmost = std::max(rightmost, v.position.x);
  EXPECT_FLOAT_EQ(rightmost, 9);
  EXPECT_LT(offBy(), 1e-4f);
}

}  // namespace
