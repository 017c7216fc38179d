// Collider shapes: run-time resizing, concave polygons, capsules, edges and
// point queries.
#include "physics_fixture.h"

#include "engine/physics/shape_list.h"

namespace {

// The radius changes while the ball is touching the ground. The solver has to push the ball up,
// and the existing contact must survive the resize, so the log stays at one entry.
TEST_F(PhysicsTest, GrowingCircleLiftsItsBodyWithoutANewContact) {
  Ground();
  SceneObject& ball = Object("ball", {0, 0.5f});
  ball.AddComponent<Rigidbody>();
  auto& circle = ball.AddComponent<CircleCollider>(0.5f);
  auto& log = ball.AddComponent<Listener>();
  Frames(30);
  ASSERT_EQ(log.contacts.size(), 1u);
  for (int i = 1; i <= 20; ++i) {
    // Growth is spread over 20 frames at 0.025 each, so every step has only a small overlap to
    // resolve. The last pass gives 0.5 + 20 * 0.025 = 1.0, the resting height expected below.
    circle.SetRadius(0.5f + 0.025f * static_cast<float>(i));
    Frames(1);
  }
  Frames(30);
  EXPECT_NEAR(ball.Position().y, 1.0f, 0.02f);
  EXPECT_EQ(log.contacts.size(), 1u);
}

TEST_F(PhysicsTest, ShrunkCircleLetsABodyThrough) {
  // A ball rests in a static ring gap narrower than itself; shrinking it
  // drops it through.
  Object("left", {-1, 0}).AddComponent<BoxCollider>(Vec2{1.4f, 0.2f});
  // The boxes' inner faces are at x = -0.3 and 0.3, leaving a gap of 0.6. A ball 1.0 across is
  // held on the two corners, and at radius 0.2 it is 0.4 across and fits through.
  Object("right", {1, 0}).AddComponent<BoxCollider>(Vec2{1.4f, 0.2f});
  SceneObject& ball = Object("ball", {0, 1});
  ball.AddComponent<Rigidbody>();
  auto& circle = ball.AddComponent<CircleCollider>(0.5f);
  Frames(60);
  EXPECT_GT(ball.Position().y, 0.2f);
  circle.SetRadius(0.2f);
  Frames(60);
  EXPECT_LT(ball.Position().y, -2.f);
}

TEST_F(PhysicsTest, ConcavePolygonHoldsABallInItsCup) {
  // A U: the ball must sink into the notch, not rest on a convex hull.
  SceneObject& cup = Object("cup", {0, 0});
  cup.AddComponent<PolygonCollider>(
      std::vector<Vec2>{{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {-1, 1}, {-1, 2}, {-2, 2}});
  SceneObject& ball = Object("ball", {0, 4});
  ball.AddComponent<Rigidbody>();
  ball.AddComponent<CircleCollider>(0.4f);
  Frames(120);
  // The notch floor is at y = 1, so a ball of radius 0.4 settles at 1.4. A convex hull would close
  // the cup at y = 2 and hold the ball at 2.4.
  EXPECT_NEAR(ball.Position().y, 1.4f, 0.03f);
  EXPECT_TRUE(Physics::OverlapPoint({0, 0.5f}).size() == 1);
  // One point lies in the base and one in the left arm. Each must give a single hit, because a
  // collider is listed once however many convex pieces it is made of.
  EXPECT_TRUE(Physics::OverlapPoint({-1.5f, 1.5f}).size() == 1);
}

TEST(ConvexPieces, SplitsOnlyWhatBox2DCannotTake) {
  struct Case {
    std::vector<Vec2> outline;
    std::size_t pieces;
  };
  const Case cases[] = {
      {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},                  // square
      {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}, 1},                  // clockwise square
      {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4},  // L: 6 corners, 4 triangles
      {{{0, 0}, {1, 0}, {2, 0}}, 0},                          // collinear
      {{{0, 0}, {1, 0}, {1, 0.001f}, {0, 0.001f}}, 0},        // too thin to keep
      {{{0, 0}, {1, 0}, {1.0001f, 0}, {1, 1}, {0, 1}}, 1},    // welded duplicate
  };
  for (const Case& c : cases) {
    auto pieces = engine::ConvexPieces(c.outline);
    EXPECT_EQ(pieces.size(), c.pieces) << c.outline.size() << " points";
    for (const auto& p : pieces) {
      EXPECT_LE(p.size(), 8u);
      float area = 0;
      for (std::size_t i = 0; i < p.size(); ++i)
        area += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
      EXPECT_GT(area, 0) << "pieces are counter-clockwise";
    }
  }
}

TEST_F(PhysicsTest, CapsuleStandsOnItsRoundEnd) {
  Ground();
  SceneObject& balloon = Object("balloon", {0, 3});
  // With rotation frozen the capsule can't tip over, so its centre rests at half its height, 0.8.
  balloon.AddComponent<Rigidbody>().SetConstraints(kFreezeRotation);
  balloon.AddComponent<CapsuleCollider>(Vec2{0.6f, 1.6f});
  Frames(120);
  EXPECT_NEAR(balloon.Position().y, 0.8f, 0.03f);
  // Round ends: a point in the box's corner but outside the circle misses.
  EXPECT_TRUE(Physics::OverlapPoint({0, 0.05f}).size() == 1);
  // The lower end is a circle of radius 0.3 centred near (0, 0.3). This point is about 0.4 from
  // that centre, though within the 0.6 wide bounding box.
  EXPECT_TRUE(Physics::OverlapPoint({0.28f, 0.02f}).empty());
}

TEST_F(PhysicsTest, EdgeWithCrowdedAndReversedPointsHoldsFromBothSides) {
  SceneObject& edge = Object("edge", {0, 0});
  edge.AddComponent<EdgeCollider>(std::vector<Vec2>{{10, 0}, {0.001f, 0}, {0, 0}, {-10, 0}});
  SceneObject& above = Box("above", {0, 2});
  SceneObject& below = Box("below", {0, -2});
  Body(below).SetGravityScale(-1);
  Frames(120);
  EXPECT_NEAR(above.Position().y, 0.5f, 0.03f);
  EXPECT_NEAR(below.Position().y, -0.5f, 0.03f);
  EXPECT_TRUE(Physics::OverlapPoint({0, 0}).size() == 0 ||
              Physics::OverlapPoint({0, 0})[0] != edge.GetComponent<Collider>());
}

TEST_F(PhysicsTest, OverlapPointSeesEnabledCollidersWhereTheirObjectsAre) {
  SceneObject& a = Object("a", {0, 0});
  auto& ca = a.AddComponent<CircleCollider>(1.f);
  SceneObject& b = Box("b", {0.5f, 0}, BodyType::Kinematic);
  auto& cb = *b.GetComponent<Collider>();
  cb.SetTrigger(true);
  SceneObject& c = Object("c", {0, 0});
  c.AddComponent<BoxCollider>().SetEnabled(false);
  SceneObject& d = Object("d", {0, 0});
  d.AddComponent<BoxCollider>();
  d.SetActive(false);

  // The comparison is order-sensitive: hits are expected in creation order. A trigger counts as a
  // hit, while the disabled collider and the inactive object's collider do not.
  EXPECT_EQ(Physics::OverlapPoint({0.4f, 0}), (std::vector<Collider*>{&ca, &cb}));
  // Moved this frame, before any step: the query sees the new place.
  b.SetPosition({5, 0, 0});
  EXPECT_EQ(Physics::OverlapPoint({0.4f, 0}), (std::vector<Collider*>{&ca}));
  EXPECT_EQ(Physics::OverlapPoint({5, 0}), (std::vector<Collider*>{&cb}));
  EXPECT_TRUE(Physics::OverlapPoint({3, 3}).empty());
  // The box reaches 0.5 from its centre at x = 5, so 5.4 is inside and 5.6 is outside.
  EXPECT_TRUE(cb.OverlapPoint({5.4f, 0.4f}));
  EXPECT_FALSE(cb.OverlapPoint({5.6f, 0}));
}

TEST_F(PhysicsTest, ColliderScalesWithItsObject) {
  Ground();
  SceneObject& ball = Object("ball", {0, 0.5f});
  ball.AddComponent<Rigidbody>();
  ball.AddComponent<CircleCollider>(0.5f);
  Frames(10);
  // Doubling the scale makes the effective radius 1, which leaves the ball 0.5 deep in the ground
  // until the following steps push it out.
  ball.SetLocalScale({2, 2, 1});
  Frames(60);
  EXPECT_NEAR(ball.Position().y, 1.f, 0.03f);
  ball.SetLocalScale({0, 0, 1});  // degenerate, not an abort
  Frames(5);
}

}  // namespace
