/*
 * Checks how a scene object's world position, rotation and scale follow from its local values and
 * its ancestors, along with sibling order, activity and the version number of the transform.
 * Expected values are either worked out by hand and compared within a tolerance, or recomputed
 * from the local values by a recursive reference and compared exactly. The tests build small
 * hierarchies in the active scene, change one object and then read its descendants.
 */
#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "platform/scene.h"

namespace {

// The tolerance is absolute and applies to each axis; rotating through sine and cosine leaves
// small rounding errors, so exact equality would be too strict for values worked out by hand.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The world values composed from the local ones through every ancestor, on
// each call, in the order the transform defines them.
struct Composed {
  Vec3 position;
  float rotation;
  Vec3 scale;
};
Composed Compose(const SceneObject& o) {
  // A root ends the recursion: with no parent, its local values are its world values.
  if (!o.Parent()) return {o.LocalPosition(), o.LocalRotation(), o.LocalScale()};
  const Composed p = Compose(*o.Parent());
  const Vec3 l = o.LocalPosition(), ls = o.LocalScale();
  // The parent's scale applies before its rotation; swapping the two gives another result when x
  // and y scale differently. Rotation turns only x and y, so z is just scaled and added.
  const Vec2 r = Rotate({l.x * p.scale.x, l.y * p.scale.y}, p.rotation);
  return {{p.position.x + r.x, p.position.y + r.y, p.position.z + l.z * p.scale.z},
          p.rotation + o.LocalRotation(),
          {p.scale.x * ls.x, p.scale.y * ls.y, p.scale.z * ls.z}};
}

// Exactly, bit for bit: reading world values must not depend on what was
// read before.
void ExpectComposed(const SceneObject& o) {
  // Compose reads only parents and local values, so earlier world reads cannot influence the
  // expected side. Exact equality also ties the arithmetic to the same order of operations, since
  // regrouped float sums may round differently.
  const Composed c = Compose(o);
  EXPECT_EQ(o.Position().x, c.position.x);
  EXPECT_EQ(o.Position().y, c.position.y);
  EXPECT_EQ(o.Position().z, c.position.z);
  EXPECT_EQ(o.Rotation(), c.rotation);
  EXPECT_EQ(o.LossyScale().x, c.scale.x);
  EXPECT_EQ(o.LossyScale().y, c.scale.y);
  const Vec2 r = Rotate({0.5f * c.scale.x, -2 * c.scale.y}, c.rotation);
  const Vec3 mapped = o.TransformPoint({0.5f, -2, 0});
  EXPECT_EQ(mapped.x, c.position.x + r.x);
  EXPECT_EQ(mapped.y, c.position.y + r.y);
}

class TransformTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so no test shares this runtime object with
  // another.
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
  // Local (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2) and lands at (10, 2) after
  // adding the parent's position.
  ExpectNear(child.Position(), {10, 2, 0});
  EXPECT_NEAR(child.Rotation(), 100, 1e-4f);
  ExpectNear(child.LossyScale(), {2, 2, 1});

  child.SetPosition({10, -4, 0});
  // The way back: the offset (0, -4) turned by -90 degrees is (-4, 0), and halved it is (-2, 0).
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
  // Keeping the world rotation of 30 under a parent at 45 leaves 30 - 45 = -15 as the local one.
  EXPECT_NEAR(moving.LocalRotation(), -15, 1e-4f);

  // With false the local values stay, so the local -15 becomes the world rotation once there is no
  // parent.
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
  // Detaching removes the inactive ancestor, and the object's own flag was still true.
  a.SetParent(nullptr);
  EXPECT_TRUE(a.ActiveInHierarchy());
}

TEST_F(TransformTest, TransformVersionChangesWithAnyAncestor) {
  SceneObject& root = scene().CreateObject("root");
  SceneObject& leaf = scene().CreateObject("leaf", &scene().CreateObject("mid", &root));
  auto v = leaf.TransformVersion();
  // The change is made two levels above the leaf, so it has to reach past the direct parent.
  root.SetPosition({1, 0, 0});
  EXPECT_NE(leaf.TransformVersion(), v);
  v = leaf.TransformVersion();
  leaf.SetParent(nullptr);
  EXPECT_NE(leaf.TransformVersion(), v);
}

TEST_F(TransformTest, WorldValuesFollowEveryChangeOfAnAncestorAfterBeingRead) {
  SceneObject& root = scene().CreateObject("root");
  SceneObject& mid = scene().CreateObject("mid", &root);
  SceneObject& leaf = scene().CreateObject("leaf", &mid);
  SceneObject& other = scene().CreateObject("other");
  other.SetPosition({-3, 7, 1});
  other.SetRotation(-33);
  root.SetPosition({2, 1, 0});
  mid.SetLocalPosition({1.5f, -0.25f, 2});
  mid.SetLocalRotation(17);
  leaf.SetLocalPosition({0.3f, 4, 0});
  leaf.SetLocalScale({0.5f, 2, 1});
  ExpectComposed(leaf);

  // Each change follows a read of the leaf, so a world value left over from that read would show
  // up as a mismatch.
  root.SetLocalPosition({-6, 0.125f, 0});
  ExpectComposed(leaf);
  root.SetLocalRotation(71);
  ExpectComposed(leaf);
  root.SetLocalScale({3, 0.75f, 1});
  ExpectComposed(leaf);
  mid.SetLocalRotation(-140);
  ExpectComposed(leaf);
  mid.SetParent(&other, false);
  ExpectComposed(leaf);
  // Changes the new ancestor after the move, which shows that the leaf now follows this chain and
  // not the old root.
  other.SetLocalScale({1.25f, 1.25f, 1});
  ExpectComposed(leaf);
  mid.SetParent(nullptr, true);
  ExpectComposed(leaf);
  ExpectComposed(mid);
  leaf.SetPosition({9, 9, 0});
  ExpectComposed(leaf);
  EXPECT_NEAR(leaf.Position().x, 9, 1e-4f);
  EXPECT_NEAR(leaf.Position().y, 9, 1e-4f);
}

}  // namespace
