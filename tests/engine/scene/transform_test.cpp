#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "platform/scene.h"

namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  Scene& scene() { return SceneManager::ActiveScene(); }
};

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
  SceneObject& parent = scene().CreateObject("parent");
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(90);
  parent.SetLocalScale({2, 2, 1});
  SceneObject& child = scene().CreateObject("child", &parent);
  child.SetLocalPosition({1, 0, 0});
  child.SetLocalRotation(10);
  ExpectNear(child.Position(), {10, 2, 0});
  EXPECT_NEAR(child.Rotation(), 100, 1e-4f);
  ExpectNear(child.LossyScale(), {2, 2, 1});

  child.SetPosition({10, -4, 0});
  ExpectNear(child.LocalPosition(), {-2, 0, 0});
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({3, 4, 0})), {3, 4, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalValues) {
  SceneObject& a = scene().CreateObject("a");
  a.SetPosition({5, 5, 0});
  a.SetRotation(45);
  SceneObject& moving = scene().CreateObject("moving");
  moving.SetPosition({1, 2, 0});
  moving.SetRotation(30);

  moving.SetParent(&a, true);
  ExpectNear(moving.Position(), {1, 2, 0});
  EXPECT_NEAR(moving.Rotation(), 30, 1e-4f);
  EXPECT_NEAR(moving.LocalRotation(), -15, 1e-4f);

  moving.SetParent(nullptr, false);
  ExpectNear(moving.Position(), moving.LocalPosition());
  EXPECT_NEAR(moving.Rotation(), -15, 1e-4f);

  moving.SetLocalPosition({1, 0, 0});
  moving.SetParent(&a, false);
  Vec2 expected = Rotate({1, 0}, 45) + Vec2{5, 5};
  ExpectNear(moving.Position(), {expected.x, expected.y, 0});
}

TEST_F(TransformTest, SiblingOrderAndActivityFollowTheHierarchy) {
  SceneObject& parent = scene().CreateObject("parent");
  SceneObject& a = scene().CreateObject("a", &parent);
  SceneObject& b = scene().CreateObject("b", &parent);
  EXPECT_EQ(a.SiblingIndex(), 0);
  a.SetAsLastSibling();
  EXPECT_EQ(parent.Child(0), &b);
  EXPECT_EQ(a.SiblingIndex(), 1);

  parent.SetActive(false);
  EXPECT_TRUE(a.ActiveSelf());
  EXPECT_FALSE(a.ActiveInHierarchy());
  a.SetParent(nullptr);
  EXPECT_TRUE(a.ActiveInHierarchy());
}

TEST_F(TransformTest, TransformVersionChangesWithAnyAncestor) {
  SceneObject& root = scene().CreateObject("root");
  SceneObject& leaf = scene().CreateObject("leaf", &scene().CreateObject("mid", &root));
  auto v = leaf.TransformVersion();
  root.SetPosition({1, 0, 0});
  EXPECT_NE(leaf.TransformVersion(), v);
  v = leaf.TransformVersion();
  leaf.SetParent(nullptr);
  EXPECT_NE(leaf.TransformVersion(), v);
}

}  // namespace
