// Bodies: locks, sleep, force fields, mass, and keeping bodies and scene
// objects in agreement.
#include "case_name.h"
#include "physics_fixture.h"

namespace {

TEST_F(PhysicsTest, LockedBodyStandsUnderAFallingBoxAndStillReports) {
  Ground();
  SceneObject& block = Box("block", {0, 3});
  Body(block).SetConstraints(kFreezeAll);
  auto& blockLog = block.AddComponent<Listener>();
  SceneObject& box = Box("box", {0.3f, 6});

  Frames(120);

  EXPECT_EQ(block.Position().xy(), (Vec2{0, 3}));
  EXPECT_EQ(block.Rotation(), 0.f);
  ASSERT_EQ(blockLog.contacts.size(), 1u);
  EXPECT_EQ(blockLog.contacts[0].otherName, "box");
  EXPECT_GT(blockLog.contacts[0].sqrSpeed, 2 * 9.81f * 1.5f);
  EXPECT_NEAR(box.Position().y, 4.f, 0.03f);

  // Released, it falls to the ground with the box on it.
  Body(block).SetConstraints(kFreezeNone);
  Frames(120);
  EXPECT_NEAR(block.Position().y, 0.5f, 0.03f);
  EXPECT_FLOAT_EQ(Body(block).Mass(), 1.f);
}

struct Lock {
  const char* name;
  unsigned locks;
  bool xMoves, yMoves, turns;
};

void PrintTo(const Lock& l, std::ostream* os) { *os << l.name; }

class LockTest : public PhysicsTest, public ::testing::WithParamInterface<Lock> {};

// A body thrown sideways and spun, under gravity, for half a second.
TEST_P(LockTest, OnlyTheFreeAxesMove) {
  const Lock l = GetParam();
  SceneObject& b = Box("b", {0, 10});
  Body(b).SetConstraints(l.locks);
  Body(b).SetVelocity({4, 0});
  Body(b).SetAngularVelocity(90);
  Frames(30);
  EXPECT_EQ(std::fabs(b.Position().x) > 1.f, l.xMoves) << b.Position().x;
  EXPECT_EQ(std::fabs(b.Position().y - 10) > 0.5f, l.yMoves) << b.Position().y;
  EXPECT_EQ(std::fabs(b.Rotation()) > 10.f, l.turns) << b.Rotation();
  if (!l.xMoves) {
    EXPECT_NEAR(b.Position().x, 0, 1e-3f);
  }
  if (!l.yMoves) {
    EXPECT_NEAR(b.Position().y, 10, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Locks, LockTest,
                         ::testing::Values(Lock{"none", kFreezeNone, true, true, true},
                                           Lock{"x", kFreezePositionX, false, true, true},
                                           Lock{"y", kFreezePositionY, true, false, true},
                                           Lock{"rotation", kFreezeRotation, true, true, false},
                                           Lock{"position", kFreezePosition, false, false, true},
                                           Lock{"all", kFreezeAll, false, false, false}),
                         PrintedName());

TEST_F(PhysicsTest, PositionLockHoldsAtTheNewPlaceAfterATeleport) {
  SceneObject& b = Box("b", {0, 10});
  Body(b).SetConstraints(kFreezePosition);
  Frames(5);
  b.SetPosition({3, 4, 0});
  Frames(30);
  EXPECT_NEAR(b.Position().x, 3, 1e-3f);
  EXPECT_NEAR(b.Position().y, 4, 1e-3f);
}

TEST_F(PhysicsTest, SleepStopsABodyUntilAForceWakesIt) {
  physics.SetGravity({0, 0});
  SceneObject& b = Box("b", {0, 0});
  Body(b).SetVelocity({3, 1});
  Frames(2);
  Body(b).Sleep();
  EXPECT_FALSE(Body(b).IsAwake());
  EXPECT_EQ(Body(b).Velocity(), (Vec2{0, 0}));
  Vec2 at = b.Position().xy();
  Frames(10);
  EXPECT_EQ(b.Position().xy(), at);
  Body(b).AddForce({30, 0}, ForceMode::Impulse);
  EXPECT_TRUE(Body(b).IsAwake());
  EXPECT_NEAR(Body(b).Velocity().x, 30, 1e-4f);  // mass 1
  Body(b).SetMass(3);
  Body(b).AddForce({30, 0}, ForceMode::Impulse);
  EXPECT_NEAR(Body(b).Velocity().x, 40, 1e-4f);
}

class ForceFieldTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

// The field's reach is a collider on its own object, or on a child of it.
TEST_P(ForceFieldTest, PushesBodiesInsideItsColliderAway) {
  physics.SetGravity({0, 0});
  SceneObject& field = Object("field", {0, 0});
  auto& rb = field.AddComponent<Rigidbody>();
  rb.SetKinematic(true);
  SceneObject& reachObject = GetParam() ? scene.CreateObject("effect", &field) : field;
  auto& reach = reachObject.AddComponent<CircleCollider>(3.f);
  reach.SetTrigger(true);
  reach.SetUsedByForceField(true);
  auto& effector = field.AddComponent<ForceField>(40.f, ForceFalloff::None);

  SceneObject& right = Box("right", {1.5f, 0}, BodyType::Dynamic, {0.4f, 0.4f});
  SceneObject& upLeft = Box("upLeft", {-1, 1}, BodyType::Dynamic, {0.4f, 0.4f});
  SceneObject& outside = Box("outside", {6, 0}, BodyType::Dynamic, {0.4f, 0.4f});

  Frames(10);
  EXPECT_GT(right.Position().x, 1.6f);
  EXPECT_NEAR(right.Position().y, 0, 1e-4f);
  EXPECT_LT(upLeft.Position().x, -1.05f);
  EXPECT_NEAR(upLeft.Position().x, -upLeft.Position().y, 1e-3f);  // along the line from the centre
  EXPECT_EQ(outside.Position().xy(), (Vec2{6, 0}));
  EXPECT_EQ(field.Position().xy(), (Vec2{0, 0}));

  // A negative magnitude pulls; a disabled field does nothing.
  Vec2 before = right.Position().xy();
  Body(right).Sleep();
  effector.SetForceMagnitude(-40);
  Frames(3);
  EXPECT_LT(right.Position().x, before.x);
  Body(right).Sleep();
  before = right.Position().xy();
  effector.SetEnabled(false);
  Frames(3);
  EXPECT_EQ(right.Position().xy(), before);
}

INSTANTIATE_TEST_SUITE_P(Reach, ForceFieldTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OnAChild" : "OnTheFieldsObject"; });

TEST_F(PhysicsTest, BodyFollowsItsObjectWhenGameCodeMovesIt) {
  Ground();
  SceneObject& platform = Object("platform", {10, 2});
  platform.AddComponent<BoxCollider>(Vec2{2, 0.2f});  // static, no body
  SceneObject& box = Box("box", {0, 5});
  Frames(2);
  // Teleport the falling box above the moved platform.
  platform.SetPosition({20, 2, 0});
  box.SetPosition({20, 4, 0});
  Frames(90);
  EXPECT_NEAR(box.Position().x, 20, 1e-3f);
  EXPECT_NEAR(box.Position().y, 2.6f, 0.03f);

  // Reparented under a rotated, moved holder, keeping its world pose.
  SceneObject& holder = Object("holder", {0, 0});
  box.SetParent(&holder, true);
  holder.SetPosition({-10, 8, 0});  // takes the box along, 10 left and 8 up
  Frames(1);
  EXPECT_NEAR(box.Position().x, 10, 0.01f);
  EXPECT_NEAR(box.Position().y, 10.6f, 0.05f);
  // In the air now: it falls back to the ground from there.
  Frames(120);
  EXPECT_NEAR(box.Position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, InactiveObjectsTakeNoPart) {
  Ground();
  SceneObject& shelf = Box("shelf", {0, 2}, BodyType::Static, {4, 0.2f});
  SceneObject& box = Box("box", {0, 3});
  Frames(60);
  EXPECT_NEAR(box.Position().y, 2.6f, 0.03f);
  shelf.SetActive(false);
  Frames(60);
  EXPECT_NEAR(box.Position().y, 0.5f, 0.03f);
  // Back again, it stands where it was and pushes nothing that is not there.
  shelf.SetActive(true);
  box.SetActive(false);
  box.SetPosition({0, 4, 0});
  box.SetActive(true);
  Frames(60);
  EXPECT_NEAR(box.Position().y, 2.6f, 0.03f);
}

TEST_F(PhysicsTest, RigidbodyAddedAfterItsCollidersTakesThemOver) {
  Ground();
  SceneObject& box = Object("box", {0, 3});
  box.AddComponent<BoxCollider>();
  SceneObject& arm = scene.CreateObject("arm", &box);
  arm.SetLocalPosition({1, 0, 0});
  arm.AddComponent<CircleCollider>(0.5f);
  Frames(10);
  EXPECT_EQ(box.Position().y, 3.f);  // static so far
  box.AddComponent<Rigidbody>();
  Frames(120);
  EXPECT_LT(box.Position().y, 1.f);
  EXPECT_EQ(arm.Position().y, box.Position().y + Rotate({1, 0}, box.Rotation()).y);
}

TEST_F(PhysicsTest, KinematicMoveRotationSweepsWithinOneStep) {
  SceneObject& bar = Box("bar", {0, 0}, BodyType::Kinematic, {2, 0.2f});
  Body(bar).SetVelocity({1, 0});
  Body(bar).MoveRotation(-6);
  Frames(1);
  EXPECT_NEAR(bar.Rotation(), -6, 1e-3f);
  EXPECT_NEAR(Body(bar).AngularVelocity(), 0, 1e-4f);  // the sweep does not linger
  EXPECT_NEAR(Body(bar).Velocity().x, 1, 1e-5f);
  // A turn too long for one step (a loop starting over) jumps there.
  Body(bar).MoveRotation(-360);
  Frames(1);
  EXPECT_NEAR(bar.Rotation(), -360, 1e-3f);
  Body(bar).MoveRotation(0);
  Frames(1);
  EXPECT_NEAR(bar.Rotation(), 0, 1e-3f);
  Body(bar).SetRotation(45);
  EXPECT_EQ(bar.Rotation(), 45.f);
}

}  // namespace
