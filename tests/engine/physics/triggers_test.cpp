// Trigger overlaps, including the pairs Box2D itself never makes contacts
// for (kinematic against kinematic, against locked and static bodies).
#include "case_name.h"
#include "physics_fixture.h"

namespace {

struct Target {
  const char* name;
  BodyType type;
  bool hasBody;  // false: a collider with no Rigidbody (static)
  unsigned locks;
  bool trigger;
};

// GoogleTest finds this by argument-dependent lookup to print a parameter, so it has to stay in
// the same namespace as Target.
void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }

class SweepTest : public PhysicsTest, public ::testing::WithParamInterface<Target> {};

// A spinning kinematic trigger flies through the target once.
TEST_P(SweepTest, KinematicTriggerMeetsTargetOnce) {
  const Target t = GetParam();
  // Without gravity the targets stay at the origin and the trigger flies along y = 0, so the
  // position checks at the end hold.
  physics.SetGravity({0, 0});
  SceneObject& spin = Object("spin", {-5, 0}, "Habilidad4");
  auto& rb = spin.AddComponent<Rigidbody>();
  rb.SetKinematic(true);
  // From x = -5 at 6 units a second, the circle first touches the unit box at x = -1, after about
  // 0.67 s, and leaves it at x = 1.
  rb.SetVelocity({6, 0});
  rb.SetAngularVelocity(-360);
  spin.AddComponent<CircleCollider>(0.5f).SetTrigger(true);
  auto& spinLog = spin.AddComponent<Listener>();

  SceneObject& target = Object(t.name, {0, 0}, "Block");
  if (t.hasBody) {
    auto& trb = target.AddComponent<Rigidbody>();
    trb.SetBodyType(t.type);
    // A dynamic body with kFreezeAll keeps its dynamic type but cannot be moved, which makes it a
    // separate case from a static body.
    trb.SetConstraints(t.locks);
  }
  target.AddComponent<BoxCollider>(Vec2{1, 1}).SetTrigger(t.trigger);
  auto& targetLog = target.AddComponent<Listener>();

  Frames(120);  // 12 units: well past the target

  // Comparing the whole vector checks the count as well as the text: one entry, holding the other
  // object's name and tag. A second begin during the pass would fail here.
  EXPECT_EQ(targetLog.triggers, std::vector<std::string>{"spin:Habilidad4"});
  EXPECT_EQ(spinLog.triggers, std::vector<std::string>{std::string(t.name) + ":Block"});
  EXPECT_TRUE(targetLog.contacts.empty());
  EXPECT_GT(spin.Position().x, 6.f);
  EXPECT_NEAR(spin.Position().y, 0, 1e-5f);
  EXPECT_FLOAT_EQ(target.Position().x, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Targets, SweepTest,
                         ::testing::Values(Target{"kinematic", BodyType::Kinematic, true, kFreezeNone, false},
                                           Target{"kinematicTrigger", BodyType::Kinematic, true, kFreezeNone, true},
                                           Target{"locked", BodyType::Dynamic, true, kFreezeAll, false},
                                           Target{"staticBody", BodyType::Static, true, kFreezeNone, false},
                                           Target{"noBody", BodyType::Static, false, kFreezeNone, false}),
                         PrintedName());

// The wall's centre at x = 1 lies inside the zone, which spans -2 to 2, so the two do overlap.
// Neither has a Rigidbody, and that is why no trigger is expected.
TEST_F(PhysicsTest, StaticTriggerAgainstStaticColliderIsNotReported) {
  SceneObject& zone = Object("zone", {0, 0}, "Limites");
  zone.AddComponent<BoxCollider>(Vec2{4, 4}).SetTrigger(true);
  auto& zoneLog = zone.AddComponent<Listener>();
  Object("wall", {1, 0}).AddComponent<BoxCollider>();
  Frames(10);
  EXPECT_TRUE(zoneLog.triggers.empty());
}

TEST_F(PhysicsTest, TriggerBeginsAgainOnlyAfterLeaving) {
  physics.SetGravity({0, 0});
  SceneObject& zone = Object("zone", {0, 0}, "Water");
  zone.AddComponent<BoxCollider>(Vec2{2, 2}).SetTrigger(true);
  SceneObject& box = Box("box", {0, 0}, BodyType::Kinematic, {0.5f, 0.5f});
  auto& log = box.AddComponent<Listener>();

  Frames(5);
  // The box starts inside the zone, which counts as a meeting; the four further frames inside add
  // no entry.
  EXPECT_EQ(log.triggers.size(), 1u);
  box.SetPosition({5, 0, 0});  // out
  Frames(2);
  box.SetPosition({0.5f, 0, 0});  // in again
  Frames(2);
  EXPECT_EQ(log.triggers.size(), 2u);
  // Disabling the trigger and enabling it while still inside counts as a new meeting.
  zone.GetComponent<BoxCollider>()->SetEnabled(false);
  // No frame runs between disabling and enabling, so the new meeting must not depend on a step
  // having seen the trigger switched off.
  zone.GetComponent<BoxCollider>()->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(log.triggers.size(), 3u);
}

// The child has no Rigidbody of its own, so its circle belongs to the ball's body. It surrounds
// the ball's own box and would report at once if colliders of one body were paired.
TEST_F(PhysicsTest, CollidersOfOneBodyNeverMeet) {
  SceneObject& ball = Box("ball", {0, 5});
  SceneObject& effect = scene.CreateObject("effect", &ball);
  effect.AddComponent<CircleCollider>(1.f).SetTrigger(true);
  auto& log = ball.AddComponent<Listener>();
  Frames(10);
  EXPECT_TRUE(log.triggers.empty());
  // The child trigger rides on the falling body.
  EXPECT_LT(ball.Position().y, 5.f);
  EXPECT_EQ(effect.Position().y, ball.Position().y);
}

TEST_F(PhysicsTest, GrowingTriggerReachesBodiesAsItsRadiusPassesThem) {
  SceneObject& blast = Object("blast", {0, 0}, "Habilidad5");
  auto& rb = blast.AddComponent<Rigidbody>();
  rb.SetKinematic(true);
  // The blast sleeps and has no velocity, so the growth of its radius alone has to bring about the
  // meetings.
  rb.Sleep();
  auto& circle = blast.AddComponent<CircleCollider>(0.f);
  circle.SetTrigger(true);
  physics.SetGravity({0, 0});
  SceneObject& near = Box("near", {1, 0}, BodyType::Dynamic, {0.2f, 0.2f});
  SceneObject& far = Box("far", {0, -1.8f}, BodyType::Dynamic, {0.2f, 0.2f});
  auto& nearLog = near.AddComponent<Listener>();
  auto& farLog = far.AddComponent<Listener>();

  std::vector<float> nearAt, farAt;
  for (int i = 1; i <= 20; ++i) {
    circle.SetRadius(0.1f * static_cast<float>(i));
    Frames(1);
    // The vector serves as an optional value: the empty() test keeps the radius of the first frame
    // with a trigger and ignores later ones.
    if (!nearLog.triggers.empty() && nearAt.empty()) nearAt.push_back(circle.Radius());
    if (!farLog.triggers.empty() && farAt.empty()) farAt.push_back(circle.Radius());
  }
  // Reached once the radius covers the box's near face (0.9 and 1.7 away).
  ASSERT_EQ(nearAt.size(), 1u);
  ASSERT_EQ(farAt.size(), 1u);
  // Radii go up in steps of 0.1, so this tolerance accepts 0.9 but neither 0.8 nor 1.0.
  EXPECT_NEAR(nearAt[0], 0.9f, 0.051f);
  EXPECT_NEAR(farAt[0], 1.7f, 0.051f);
  EXPECT_EQ(nearLog.triggers.size(), 1u);
}

// A static trigger and a box asleep beside it, on the ground: the trigger
// pass takes the last pass's pairs again while nothing that moves has
// moved, so each change that brings the two together at rest must still be
// seen, on the next frame.
enum class RestChange { BoxMovedIn, TriggerMovedOn, BoxGrown, LayersAllowed, TriggerBackAfterBoxMovedIn };

void PrintTo(RestChange c, std::ostream* os) {
  static const char* const kNames[] = {"BoxMovedIn", "TriggerMovedOn", "BoxGrown", "LayersAllowed",
                                       "TriggerBackAfterBoxMovedIn"};
  *os << kNames[static_cast<int>(c)];
}

class RestTest : public PhysicsTest, public ::testing::WithParamInterface<RestChange> {};

TEST_P(RestTest, ChangeAtRestReachesTheStaticTrigger) {
  constexpr int kApart = 6, kTogether = 7;
  const RestChange change = GetParam();
  Ground();
  SceneObject& zone = Object("zone", {0, 1}, "Water");
  zone.AddComponent<BoxCollider>(Vec2{2, 2}).SetTrigger(true);
  SceneObject& box = Box("box", {change == RestChange::BoxGrown ? 1.6f : 4.f, 0.5f});
  auto& log = box.AddComponent<Listener>();
  if (change == RestChange::LayersAllowed) {
    box.SetPosition({0, 0.5f, 0});
    box.GetComponent<BoxCollider>()->SetLayer(kApart);
    zone.GetComponent<BoxCollider>()->SetLayer(kTogether);
    Physics::SetLayerCollision(kApart, kTogether, false);
  }
  Frames(120);
  ASSERT_FALSE(Body(box).IsAwake()) << "the box should be at rest before the change";
  ASSERT_TRUE(log.triggers.empty());

  switch (change) {
    case RestChange::BoxMovedIn: box.SetPosition({0.5f, 0.5f, 0}); break;
    case RestChange::TriggerMovedOn: zone.SetPosition({4, 1, 0}); break;
    case RestChange::BoxGrown: box.SetLocalScale({2, 2, 1}); break;
    case RestChange::LayersAllowed: Physics::SetLayerCollision(kApart, kTogether, true); break;
    case RestChange::TriggerBackAfterBoxMovedIn:
      zone.SetActive(false);
      Frames(2);
      box.SetPosition({0.5f, 0.5f, 0});
      Frames(2);
      zone.SetActive(true);
      break;
  }
  Frames(1);
  EXPECT_EQ(log.triggers.size(), 1u);
  Frames(5);
  EXPECT_EQ(log.triggers.size(), 1u) << "a pair that goes on overlapping begins only once";
}

INSTANTIATE_TEST_SUITE_P(Changes, RestTest,
                         ::testing::Values(RestChange::BoxMovedIn, RestChange::TriggerMovedOn, RestChange::BoxGrown,
                                           RestChange::LayersAllowed, RestChange::TriggerBackAfterBoxMovedIn),
                         PrintedName());

}  // namespace
