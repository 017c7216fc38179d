// Colliders: the shapes of bodies. A collider belongs to the nearest
// Rigidbody on its object or an ancestor (found when it becomes active); with
// none, it is a static shape at its object's transform (following the object
// if it moves). Shapes are given in the object's local space and scaled by
// its world scale (a circle by the larger axis).
//
// The collider's switch is the component's Enabled flag; a disabled collider,
// or one whose object is inactive in the hierarchy, takes part in nothing.
// Sizes, points, offset and the trigger flag may be changed at any time, also
// inside physics notifications; the new shape counts at once (point queries)
// and in the next step. Reshaping keeps the contacts that go on touching, so
// they are not reported again; changing the trigger flag ends them.
//
// Trigger colliders do not push: they report overlaps (OnTriggerBegin) only.
//
// The layer (0..31, default 0) decides with the layer table of
// platform/physics.h which other colliders this one meets. It may be set at
// any time, before activation too; a change counts from the next step.
//
// A finger-sized collider takes a press (platform/input.h) that lands within
// half a finger's width on screen (Input::FingerWidth) of its centre, also
// where its own shape is smaller than that on screen: a small or far-off
// target still takes a finger. It changes nothing in the physics.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

class Rigidbody;
class b2Fixture;
namespace engine {
class PhysicsSystem;
struct PhysicsBody;
class ShapeList;
}  // namespace engine

class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  // A collider used by a force field on its object marks the field's reach.
  bool UsedByForceField() const { return usedByForceField_; }
  void SetUsedByForceField(bool used) { usedByForceField_ = used; }
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  float Friction() const { return friction_; }
  void SetFriction(float friction);
  float Bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);
  int Layer() const { return layer_; }
  void SetLayer(int layer);  // a number outside 0..31 is ignored
  bool FingerSized() const { return fingerSized_; }
  void SetFingerSized(bool on) { fingerSized_ = on; }

  const std::string& Tag() const { return Object().Tag(); }
  bool CompareTag(std::string_view tag) const { return Object().CompareTag(tag); }
  // The body this collider belongs to, or nullptr for a static collider.
  Rigidbody* AttachedRigidbody() const;
  // True if the world point lies inside the collider as the physics has it.
  bool OverlapPoint(Vec2 world) const;

 protected:
  Collider() = default;
  void OnActivate() override;
  void OnDeactivate() override;
  // Rebuilds the shape after a change of geometry.
  void ShapeChanged();
  // Appends the shape's parts in the object's local space (before scale).
  virtual void BuildShapes(engine::ShapeList& out) const = 0;

 private:
  friend class engine::PhysicsSystem;
  friend struct engine::PhysicsBody;
  bool trigger_ = false;
  bool usedByForceField_ = false;
  bool fingerSized_ = false;
  Vec2 offset_;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  int layer_ = 0;
  engine::PhysicsSystem* system_ = nullptr;
  engine::PhysicsBody* body_ = nullptr;  // the body its parts are on
  std::vector<b2Fixture*> fixtures_;     // its parts in the physics world
  std::uint64_t syncedVersion_ = 0;      // object transform version last built
  Vec2 builtScale_{1, 1};                // object world scale last built
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}
  float Radius() const { return radius_; }
  void SetRadius(float radius);  // negative values are taken as 0

 protected:
  void BuildShapes(engine::ShapeList& out) const override;

 private:
  float radius_;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}) : size_(size) {}
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  void BuildShapes(engine::ShapeList& out) const override;

 private:
  Vec2 size_;
};

// A closed outline, convex or not, in order (either winding).
class PolygonCollider : public Collider {
 public:
  explicit PolygonCollider(std::vector<Vec2> points = {}) : points_(std::move(points)) {}
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  void BuildShapes(engine::ShapeList& out) const override;

 private:
  std::vector<Vec2> points_;
};

// A box with round ends: `size` is the whole extent; the ends are on the
// longer axis (vertical when both are equal, which makes a circle).
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(Vec2 size = {0.5f, 1}) : size_(size) {}
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  void BuildShapes(engine::ShapeList& out) const override;

 private:
  Vec2 size_;
};

// An open polyline, solid from both sides. Consecutive points closer than
// 5 mm are merged.
class EdgeCollider : public Collider {
 public:
  explicit EdgeCollider(std::vector<Vec2> points = {}) : points_(std::move(points)) {}
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  void BuildShapes(engine::ShapeList& out) const override;

 private:
  std::vector<Vec2> points_;
};
