#include "case_name.h"
#include "tween_fixture.h"

namespace {

struct ObjectCase {
  const char* name;
  std::function<TweenHandle(SceneObject&)> start;
  std::function<bool(const SceneObject&)> atEnd;
};

void PrintTo(const ObjectCase& c, std::ostream* os) { *os << c.name; }

class ObjectTweenTest : public TweenTest, public ::testing::WithParamInterface<ObjectCase> {};

TEST_P(ObjectTweenTest, ReachesItsEndValue) {
  SceneObject& parent = scene.CreateObject("parent");
  // With the parent off the origin and turned by 30 degrees, world and local values differ, so a
  // tween that mixed them up would miss its end value.
  parent.SetPosition({1, 2, 0});
  parent.SetRotation(30);
  SceneObject& o = scene.CreateObject("o", &parent);
  GetParam().start(o);
  Seconds(1);
  EXPECT_TRUE(GetParam().atEnd(o)) << GetParam().name;
}

// World values pass through the parent's transform and pick up rounding, hence the tolerance; the
// local cases compare exactly.
bool Near(Vec3 a, Vec3 b) { return (a - b).Length() < 1e-4f; }

INSTANTIATE_TEST_SUITE_P(
    Objects, ObjectTweenTest,
    ::testing::Values(ObjectCase{"move",
                                 [](SceneObject& o) {
                                   return Tween::Move(o, {6, -25, 0}, 0.5f);
                                 },
                                 [](const SceneObject& o) {
                                   return Near(o.Position(), {6, -25, 0});
                                 }},
                      ObjectCase{"local move",
                                 [](SceneObject& o) {
                                   return Tween::LocalMove(o, {0.5f, 0.25f, 0}, 0.5f);
                                 },
                                 [](const SceneObject& o) {
                                   return o.LocalPosition() == Vec3{0.5f, 0.25f, 0};
                                 }},
                      ObjectCase{"local move x",
                                 [](SceneObject& o) {
                                   o.SetLocalPosition({0, 4, 0});
                                   return Tween::LocalMoveX(o, 6, 0.5f);
                                 },
                                 [](const SceneObject& o) {
                                   return o.LocalPosition() == Vec3{6, 4, 0};
                                 }},
                      ObjectCase{"scale",
                                 [](SceneObject& o) {
                                   return Tween::Scale(o, {1.2f, 0.8f, 0}, 0.5f);
                                 },
                                 [](const SceneObject& o) {
                                   return o.LocalScale() == Vec3{1.2f, 0.8f, 0};
                                 }},
                      ObjectCase{"uniform scale", [](SceneObject& o) { return Tween::Scale(o, 1.3f, 0.5f); },
                                 [](const SceneObject& o) {
                                   return o.LocalScale() == Vec3{1.3f, 1.3f, 1.3f};
                                 }},
                      ObjectCase{"rotate", [](SceneObject& o) { return Tween::Rotate(o, 90, 0.5f); },
                                 [](const SceneObject& o) { return std::abs(o.Rotation() - 90) < 1e-4f; }},
                      ObjectCase{"local rotate", [](SceneObject& o) { return Tween::LocalRotate(o, -90, 0.5f); },
                                 [](const SceneObject& o) { return o.LocalRotation() == -90; }}),
    PrintedName());

TEST_F(TweenTest, ARotationIsPlainDegreesSoAFullTurnGoesRoundOnce) {
  SceneObject& o = scene.CreateObject("o");
  // Taken as the shortest way round, -360 would be no turn at all.
  Tween::LocalRotate(o, -360, 1).SetEase(Ease::kLinear).SetLoops(2);
  Seconds(0.5f);
  EXPECT_NEAR(o.LocalRotation(), -180, 1e-3f);
  Seconds(0.75f);  // a quarter into the second turn, which starts again at 0
  EXPECT_NEAR(o.LocalRotation(), -90, 1e-3f);
}

TEST_F(TweenTest, OneAxisMovesLeaveTheOtherAxesToOthers) {
  SceneObject& o = scene.CreateObject("o");
  // MoveY ends at 0.5 s, halfway through MoveX, and y must then stay at -25.
  Tween::MoveY(o, -25, 0.5f);
  Tween::MoveX(o, 6, 1);
  Seconds(0.25f);
  Seconds(0.75f);
  EXPECT_EQ(o.Position(), (Vec3{6, -25, 0}));
}

TEST_F(TweenTest, ALaterTweenOfTheSameValueWins) {
  SceneObject& o = scene.CreateObject("o");
  Tween::MoveX(o, 10, 1);
  // Both tweens cover the same second; the one created second decides the end value.
  Tween::MoveX(o, -10, 1);
  Seconds(1);
  EXPECT_EQ(o.Position().x, -10);
}

}  // namespace
