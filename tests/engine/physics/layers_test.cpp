// Collision layers: pairs of layers the table keeps apart make no contact and
// no trigger overlap, in Box2D's pipeline and in the system's own passes.
#include <tuple>

#include "case_name.h"
#include "physics_fixture.h"

namespace {

enum class Meeting { SolidOnSolid, BodyThroughTrigger, KinematicTriggerThroughKinematic };

struct LayerCase {
  const char* name;
  int moverLayer;
  int targetLayer;
  std::vector<std::pair<int, int>> keptApart;  // set not to collide
  bool meet;
};

void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(Meeting m, std::ostream* os) {
  static const char* const kNames[] = {"SolidOnSolid", "BodyThroughTrigger", "KinematicTriggerThroughKinematic"};
  *os << kNames[static_cast<int>(m)];
}

class LayerTableTest : public PhysicsTest, public ::testing::WithParamInterface<std::tuple<Meeting, LayerCase>> {};

// A mover passes the target; it is told of the meeting only where the
// layers meet, and a solid target holds it up only then.
TEST_P(LayerTableTest, MoverMeetsTargetOnlyWhereLayersMeet) {
  const auto& [meeting, c] = GetParam();
  for (auto [a, b] : c.keptApart) Physics::SetLayerCollision(a, b, false);
  EXPECT_EQ(Physics::LayersCollide(c.moverLayer, c.targetLayer), c.meet);
  EXPECT_EQ(Physics::LayersCollide(c.targetLayer, c.moverLayer), c.meet);

  SceneObject& target = Object("target", {0, 0}, "Target");
  if (meeting == Meeting::KinematicTriggerThroughKinematic) target.AddComponent<Rigidbody>().SetKinematic(true);
  auto& targetCollider = target.AddComponent<BoxCollider>(Vec2{4, 1});
  targetCollider.SetTrigger(meeting == Meeting::BodyThroughTrigger);
  targetCollider.SetLayer(c.targetLayer);
  auto& targetLog = target.AddComponent<Listener>();

  // The mover's layer is set before it joins the world, the target's after.
  SceneObject& mover = Object("mover", {0, 3}, "Mover");
  mover.SetActive(false);
  auto& rb = mover.AddComponent<Rigidbody>();
  auto& moverCollider = mover.AddComponent<BoxCollider>(Vec2{0.5f, 0.5f});
  moverCollider.SetLayer(c.moverLayer);
  auto& moverLog = mover.AddComponent<Listener>();
  if (meeting == Meeting::KinematicTriggerThroughKinematic) {
    rb.SetKinematic(true);
    rb.SetVelocity({0, -6});
    moverCollider.SetTrigger(true);
  }
  mover.SetActive(true);

  Frames(90);

  const bool solid = meeting == Meeting::SolidOnSolid;
  const std::size_t told = c.meet ? 1 : 0;
  EXPECT_EQ(moverLog.contacts.size(), solid ? told : 0u);
  EXPECT_EQ(targetLog.contacts.size(), solid ? told : 0u);
  EXPECT_EQ(moverLog.triggers.size(), solid ? 0u : told);
  EXPECT_EQ(targetLog.triggers.size(), solid ? 0u : told);
  if (solid && c.meet)
    EXPECT_NEAR(mover.Position().y, 0.75f, 0.05f);  // resting on the target
  else
    EXPECT_LT(mover.Position().y, -2.f);  // passed through
  EXPECT_EQ(moverCollider.Layer(), c.moverLayer);
}

// Layers above 15 are there to catch a table squeezed into 16 bits; pairs
// next to the tested one are kept apart to catch a wrong row or column.
const LayerCase kLayerCases[] = {
    {"DefaultLayers", 0, 0, {}, true},
    {"PairKeptApartInEitherOrder", 5, 20, {{20, 5}}, false},
    {"NeighbouringPairsKeptApart", 31, 16, {{31, 17}, {15, 16}, {30, 16}}, true},
    {"OwnLayerKeptApart", 7, 7, {{7, 7}}, false},
    {"HighPairKeptApart", 16, 31, {{31, 16}}, false},
};

INSTANTIATE_TEST_SUITE_P(Layers, LayerTableTest,
                         ::testing::Combine(::testing::Values(Meeting::SolidOnSolid, Meeting::BodyThroughTrigger,
                                                              Meeting::KinematicTriggerThroughKinematic),
                                            ::testing::ValuesIn(kLayerCases)),
                         [](const auto& info) {
                           return ::testing::PrintToString(std::get<0>(info.param)) + "_" +
                                  std::get<1>(info.param).name;
                         });

// The two ways of keeping a pair apart at run time: the table, or moving one
// collider to a layer the other does not meet.
enum class Change { Table, ColliderLayer };

void PrintTo(Change c, std::ostream* os) { *os << (c == Change::Table ? "table" : "collider layer"); }

class LayerChangeTest : public PhysicsTest, public ::testing::WithParamInterface<Change> {
 protected:
  static constexpr int kBoxLayer = 1, kPlatformLayer = 2, kApartLayer = 9;
  void SetUp() override { Physics::SetLayerCollision(kApartLayer, kPlatformLayer, false); }
  void KeepApart(Collider& c, bool apart) {
    if (GetParam() == Change::Table)
      Physics::SetLayerCollision(kBoxLayer, kPlatformLayer, !apart);
    else
      c.SetLayer(apart ? kApartLayer : kBoxLayer);
  }
};

TEST_P(LayerChangeTest, BoxFallsThroughAndIsCaughtAgainInTheNextStep) {
  SceneObject& platform = Object("platform", {0, 0});
  platform.AddComponent<BoxCollider>(Vec2{4, 1}).SetLayer(kPlatformLayer);
  SceneObject& box = Box("box", {0, 1});
  auto& collider = *box.GetComponent<Collider>();
  collider.SetLayer(kBoxLayer);
  auto& log = box.AddComponent<Listener>();
  Frames(60);
  ASSERT_EQ(log.contacts.size(), 1u);
  ASSERT_NEAR(box.Position().y, 1.f, 0.02f);

  // Kept apart, the resting box falls from the very next step.
  KeepApart(collider, true);
  Frames(1);
  EXPECT_LT(Body(box).Velocity().y, -0.1f);
  for (int i = 0; i < 30 && box.Position().y > 0.2f; ++i) Frames(1);
  ASSERT_LE(box.Position().y, 0.2f);
  ASSERT_GT(box.Position().y, -0.2f);  // still inside the platform

  // Meeting again while the box is inside the platform is a new contact, in
  // the next step, and the platform pushes the box out.
  KeepApart(collider, false);
  Frames(1);
  EXPECT_EQ(log.contacts.size(), 2u);
  Frames(60);
  EXPECT_EQ(log.contacts.size(), 2u);
  EXPECT_NEAR(box.Position().y, 1.f, 0.05f);
}

TEST_P(LayerChangeTest, TriggerOverlapEndsAndBeginsWithTheLayers) {
  SceneObject& zone = Object("zone", {0, 0}, "Zone");
  zone.AddComponent<BoxCollider>(Vec2{2, 2}).SetTrigger(true);
  zone.GetComponent<Collider>()->SetLayer(kPlatformLayer);
  auto& zoneLog = zone.AddComponent<Listener>();
  SceneObject& box = Box("box", {0, 0}, BodyType::Kinematic, {0.5f, 0.5f});
  auto& collider = *box.GetComponent<Collider>();
  collider.SetLayer(kBoxLayer);

  Frames(3);
  EXPECT_EQ(zoneLog.triggers.size(), 1u);
  KeepApart(collider, true);
  Frames(3);
  EXPECT_EQ(zoneLog.triggers.size(), 1u);
  KeepApart(collider, false);
  Frames(1);
  EXPECT_EQ(zoneLog.triggers.size(), 2u);
}

// A collider changing its layer inside the notification of a meeting: the
// pair is kept apart from the next step on and is not told again.
TEST_P(LayerChangeTest, ChangeInsideANotification) {
  SceneObject& platform = Object("platform", {0, 0});
  platform.AddComponent<BoxCollider>(Vec2{4, 1}).SetLayer(kPlatformLayer);
  SceneObject& box = Box("box", {0, 3});
  auto& collider = *box.GetComponent<Collider>();
  collider.SetLayer(kBoxLayer);
  auto& log = box.AddComponent<Listener>();
  log.onContact = [&](const Contact&) { KeepApart(collider, true); };
  Frames(90);
  EXPECT_EQ(log.contacts.size(), 1u);
  EXPECT_LT(box.Position().y, -2.f);
}

INSTANTIATE_TEST_SUITE_P(Changes, LayerChangeTest, ::testing::Values(Change::Table, Change::ColliderLayer),
                         [](const auto& info) { return info.param == Change::Table ? "Table" : "ColliderLayer"; });

TEST_F(PhysicsTest, ForceFieldPassesOverBodiesItsLayerDoesNotMeet) {
  physics.SetGravity({0, 0});
  SceneObject& blast = Object("blast", {0, 0});
  blast.AddComponent<ForceField>(10.f, ForceFalloff::None);
  auto& reach = blast.AddComponent<CircleCollider>(3.f);
  reach.SetTrigger(true);
  reach.SetUsedByForceField(true);
  reach.SetLayer(4);
  SceneObject& pushed = Box("pushed", {1, 0}, BodyType::Dynamic, {0.2f, 0.2f});
  SceneObject& spared = Box("spared", {-1, 0}, BodyType::Dynamic, {0.2f, 0.2f});
  spared.GetComponent<Collider>()->SetLayer(6);
  Physics::SetLayerCollision(6, 4, false);
  Frames(10);
  EXPECT_GT(Body(pushed).Velocity().x, 0.5f);
  EXPECT_EQ(Body(spared).Velocity().x, 0.f);
  EXPECT_EQ(spared.Position().x, -1.f);
}

TEST_F(PhysicsTest, OverlapPointKeepsToTheLayerMask) {
  SceneObject& a = Object("a", {0, 0});
  auto& ca = a.AddComponent<CircleCollider>(1.f);  // layer 0
  SceneObject& b = Box("b", {0.2f, 0}, BodyType::Kinematic);
  auto& cb = *b.GetComponent<Collider>();
  cb.SetLayer(3);
  SceneObject& t = Object("t", {0, 0.2f});
  auto& ct = t.AddComponent<BoxCollider>();
  ct.SetTrigger(true);
  ct.SetLayer(31);
  // The table keeps nothing from a point query.
  Physics::SetLayerCollision(3, 3, false);
  Physics::SetLayerCollision(0, 31, false);

  const struct {
    std::uint32_t mask;
    std::vector<Collider*> hits;
  } cases[] = {
      {Physics::kAllLayers, {&ca, &cb, &ct}},
      {Physics::LayerBit(3), {&cb}},
      {Physics::LayerBit(0) | Physics::LayerBit(31), {&ca, &ct}},
      {~Physics::LayerBit(0), {&cb, &ct}},
      {Physics::LayerBit(4) | Physics::LayerBit(30), {}},
      {0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Physics::OverlapPoint({0.1f, 0.1f}, c.mask), c.hits) << "mask " << c.mask;
  EXPECT_EQ(Physics::OverlapPoint({0.1f, 0.1f}), (std::vector<Collider*>{&ca, &cb, &ct}));
}

TEST_F(PhysicsTest, LayersOutsideTheRangeAreIgnored) {
  EXPECT_EQ(Physics::LayerBit(-1), 0u);
  EXPECT_EQ(Physics::LayerBit(32), 0u);
  EXPECT_EQ(Physics::LayerBit(31), 0x80000000u);
  auto& c = Object("o", {0, 0}).AddComponent<CircleCollider>();
  c.SetLayer(12);
  for (int bad : {-1, 32, 1000}) {
    c.SetLayer(bad);
    EXPECT_EQ(c.Layer(), 12);
    Physics::SetLayerCollision(bad, 0, false);
    Physics::SetLayerCollision(0, bad, false);
    EXPECT_FALSE(Physics::LayersCollide(bad, 0));
    EXPECT_FALSE(Physics::LayersCollide(0, bad));
  }
  for (int a = 0; a < Physics::kLayerCount; ++a)
    for (int b = 0; b < Physics::kLayerCount; ++b) ASSERT_TRUE(Physics::LayersCollide(a, b)) << a << "," << b;
}

}  // namespace
