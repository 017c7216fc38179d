// One body of the physics world and what the facility knows about it: the
// scene object it stands for, its colliders and the state of its sync.
// Bodies belong to a Rigidbody, or to a collider that has none (a static
// body at the collider's object).
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/physics.h"

namespace engine {

struct PhysicsBody {
  std::uint64_t id = 0;  // creation order; fixes every iteration order
  b2Body* body = nullptr;
  SceneObject* object = nullptr;
  Rigidbody* rigidbody = nullptr;    // null for a static collider's body
  std::vector<Collider*> colliders;  // attached, by id
  std::uint64_t syncedVersion = 0;   // object transform version the body matches
  std::uint64_t shapeVersion = 0;    // counts the changes of its fixtures
  b2Vec2 writtenPosition;            // the body pose last given to the object
  float writtenAngle = 0;
  b2Joint* lockJoint = nullptr;  // holds partially locked positions
  unsigned jointLocks = 0;       // the locks lockJoint was made for
  // A kinematic sweep asked for by MovePosition / MoveRotation.
  bool movePending = false;
  bool moveHasPosition = false, moveHasRotation = false;
  Vec2 movePosition;
  float moveRotation = 0;  // degrees
  bool restoreVelocity = false;
  b2Vec2 savedVelocity;
  float savedAngular = 0;

  bool IsStatic() const { return body->GetType() == b2_staticBody; }
  // Writes the Rigidbody's settings into the body (type, velocity, gravity,
  // damping, bullet, sleep, mass and locks).
  void ApplySettings(b2Body& ground);
  // Mass from the Rigidbody with the spread of the attached shapes; a fully
  // locked dynamic body gets none, which makes it immovable.
  void ApplyMass();
  void ApplyLocks(b2Body& ground);
};

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline b2BodyType ToB2(BodyType t) {
  return t == BodyType::Dynamic ? b2_dynamicBody : t == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace engine
