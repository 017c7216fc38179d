// Contacts: the relative velocity at impact, both sides told once, and
// changes made from inside a notification.
#include "case_name.h"
#include "physics_fixture.h"

namespace {

struct Drop {
  const char* name;
  float height;  // free fall before the box's bottom meets the ground
  bool hard;     // squared relative speed above 2.5
};

void PrintTo(const Drop& d, std::ostream* os) { *os << d.name; }

class DropTest : public PhysicsTest, public ::testing::WithParamInterface<Drop> {};

TEST_P(DropTest, RelativeSpeedAtImpactMatchesTheFall) {
  const Drop drop = GetParam();
  SceneObject& ground = Ground();
  auto& groundLog = ground.AddComponent<Listener>();
  SceneObject& box = Box("box", {0, 0.5f + drop.height});
  auto& boxLog = box.AddComponent<Listener>();

  Frames(120);

  ASSERT_EQ(boxLog.contacts.size(), 1u);
  ASSERT_EQ(groundLog.contacts.size(), 1u);
  const float expected = 2 * 9.81f * drop.height;
  EXPECT_NEAR(boxLog.contacts[0].sqrSpeed, expected, 0.15f * expected + 0.3f);
  EXPECT_EQ(boxLog.contacts[0].sqrSpeed > 2.5f, drop.hard);
  EXPECT_FLOAT_EQ(groundLog.contacts[0].sqrSpeed, boxLog.contacts[0].sqrSpeed);
  EXPECT_EQ(boxLog.contacts[0].otherName, "ground");
  EXPECT_EQ(boxLog.contacts[0].otherTag, "Ground");
  // Each side's normal points from the other side toward it.
  EXPECT_NEAR(boxLog.contacts[0].normal.y, 1, 1e-4f);
  EXPECT_NEAR(groundLog.contacts[0].normal.y, -1, 1e-4f);
  // The box came to rest on the ground, the object following its body.
  EXPECT_NEAR(box.Position().y, 0.5f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Heights, DropTest,
                         ::testing::Values(Drop{"Touch", 0.05f, false}, Drop{"OneUnit", 1.0f, true},
                                           Drop{"ThreeUnits", 3.0f, true}),
                         PrintedName());

TEST_F(PhysicsTest, ContactSideOfAChildColliderTellsTheBodyObjectToo) {
  Ground();
  SceneObject& ball = Box("ball", {0, 2});
  auto& bodyLog = ball.AddComponent<Listener>();
  SceneObject& foot = scene.CreateObject("foot", &ball);
  foot.SetLocalPosition({0, -1, 0});
  foot.AddComponent<CircleCollider>(0.25f);
  auto& footLog = foot.AddComponent<Listener>();

  Frames(90);

  // The foot, a quarter below the box's bottom, touches first; the box rests on it.
  ASSERT_EQ(footLog.contacts.size(), 1u);
  EXPECT_EQ(bodyLog.contacts.size(), 1u);
  EXPECT_NEAR(ball.Position().y, 1.25f, 0.03f);
}

TEST_F(PhysicsTest, ChangesInsideAContactAreSafe) {
  SceneObject& ground = Ground();
  SceneObject& box = Box("box", {0, 2});
  SceneObject& other = Box("other", {5, 2});
  auto& log = box.AddComponent<Listener>();
  log.onContact = [&](const Contact& c) {
    // Everything that aborts inside a Box2D step, done in one notification.
    c.collider->SetEnabled(false);
    Body(other).SetKinematic(true);
    other.GetComponent<BoxCollider>()->SetSize({2, 2});
    other.SetPosition({5, 10, 0});
    c.otherObject->GetComponent<EdgeCollider>()->SetPoints({{-50, -1}, {50, -1}});
    ground.SetActive(false);
    ground.SetActive(true);
  };

  Frames(150);

  EXPECT_EQ(log.contacts.size(), 1u);
  // With its collider off the box fell through the ground.
  EXPECT_LT(box.Position().y, -5.f);
  EXPECT_TRUE(Body(other).IsKinematic());
  EXPECT_FLOAT_EQ(other.Position().y, 10.f);
}

enum class Leave { Deactivate, Destroy, DisableCollider };

void PrintTo(Leave way, std::ostream* os) {
  static const char* const kNames[] = {"Deactivate", "Destroy", "DisableCollider"};
  *os << kNames[static_cast<int>(way)];
}

class LeaveTest : public PhysicsTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeaveTest, EnemyLeavingEarlyInABatchMissesItsLaterEvents) {
  // Both the ground contact and the water overlap of each box begin in the
  // first step; contacts are delivered first.
  Ground();
  SceneObject& water = Object("water", {0, 0}, "Water");
  water.AddComponent<BoxCollider>(Vec2{40, 4}).SetTrigger(true);
  auto& waterLog = water.AddComponent<Listener>();

  SceneObject& enemy = Box("enemy", {-2, 0.49f});
  auto& enemyLog = enemy.AddComponent<Listener>();
  int deaths = 0;
  auto die = [&] {
    ++deaths;
    switch (GetParam()) {
      case Leave::Deactivate: enemy.SetActive(false); break;
      case Leave::Destroy: Destroy(enemy); break;
      case Leave::DisableCollider: enemy.GetComponent<BoxCollider>()->SetEnabled(false); break;
    }
  };
  enemyLog.onContact = [&](const Contact&) { die(); };
  enemyLog.onTrigger = [&](Collider&) { die(); };

  SceneObject& block = Box("block", {2, 0.49f});
  auto& blockLog = block.AddComponent<Listener>();

  Frames(1);

  EXPECT_EQ(deaths, 1);  // the water overlap never reached it
  ASSERT_EQ(blockLog.contacts.size(), 1u);
  EXPECT_EQ(blockLog.triggers, std::vector<std::string>{"water:Water"});
  EXPECT_EQ(waterLog.triggers, std::vector<std::string>{"block:"});
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveTest, ::testing::Values(Leave::Deactivate, Leave::Destroy, Leave::DisableCollider),
                         PrintedName());

TEST_F(PhysicsTest, ReenabledColliderTouchingAgainReportsAgain) {
  Ground();
  SceneObject& box = Box("box", {0, 0.5f});
  auto& log = box.AddComponent<Listener>();
  Frames(30);
  ASSERT_EQ(log.contacts.size(), 1u);
  box.SetActive(false);
  Frames(1);
  box.SetActive(true);
  Frames(30);
  EXPECT_EQ(log.contacts.size(), 2u);
}

}  // namespace
