// A rigid body on a scene object; the colliders on the object and on its
// children (down to the next Rigidbody) are its shape.
//
// The object's transform is the truth for the game: moving, rotating or
// reparenting the object moves the body at the next step (or at once through
// SetPosition / SetRotation here), and after each step the object follows a
// moving body. The body is disabled while its object is inactive in the
// hierarchy and enabled again on activation, keeping its settings.
//
// Every setter may be called at any time, also before the body exists (the
// object inactive) and inside physics notifications; values are kept and
// applied when the body is made.
//
// Mass is a property of the body, not of its shapes (default 1); the shapes
// give only the centre of mass and how the mass spreads for turning.
//
// Locks: a body with both position axes and the rotation locked stands
// immovable (no gravity, no push) but still collides and reports contacts
// and overlaps; partial locks hold the locked axes while the rest moves.
// Locks act on dynamic bodies only.
#pragma once

#include <cstdint>

#include "platform/math.h"
#include "platform/scene.h"

namespace engine {
class PhysicsSystem;
struct PhysicsBody;
}  // namespace engine

enum class BodyType { Dynamic, Kinematic, Static };

enum class ForceMode { Force, Impulse };

// Lock flags, combined with |.
enum RigidbodyConstraints : unsigned {
  kFreezeNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezeRotation = 4,
  kFreezePosition = kFreezePositionX | kFreezePositionY,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  BodyType GetBodyType() const { return type_; }
  void SetBodyType(BodyType type);
  // The kinematic flag: true makes the body kinematic, false dynamic. A
  // kinematic body moves only by its velocity, ignoring gravity and pushes;
  // it keeps its velocity when switched.
  bool IsKinematic() const { return type_ == BodyType::Kinematic; }
  void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  float AngularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);

  float Mass() const { return mass_; }
  void SetMass(float mass);  // values <= 0 are taken as 0.0001
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float LinearDamping() const { return linearDamping_; }
  void SetLinearDamping(float damping);
  float AngularDamping() const { return angularDamping_; }
  void SetAngularDamping(float damping);
  // Continuous collision against other moving bodies, for fast projectiles.
  bool IsBullet() const { return bullet_; }
  void SetBullet(bool bullet);

  unsigned Constraints() const { return constraints_; }
  void SetConstraints(unsigned constraints);  // RigidbodyConstraints flags

  // Sleep: a sleeping body does not move; putting it to sleep drops its
  // velocity and spin to zero. A force, an impulse, a new velocity or a
  // touch from a moving body wakes it.
  bool IsAwake() const;
  void Sleep();
  void WakeUp();

  // Force: applied during the next step. Impulse: changes the velocity at
  // once by impulse / mass. Both act at the centre of mass and wake the body.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);

  // World position and rotation (degrees): those of the object.
  Vec2 Position() const;
  float Rotation() const;
  // Teleports object and body together.
  void SetPosition(Vec2 world);
  void SetRotation(float degrees);
  // Reaches the target during the next step: a kinematic body sweeps there
  // (pushing what is in the way), other bodies are teleported.
  void MovePosition(Vec2 world);
  void MoveRotation(float degrees);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  friend class engine::PhysicsSystem;
  friend struct engine::PhysicsBody;
  BodyType type_ = BodyType::Dynamic;
  Vec2 velocity_;
  float angularVelocity_ = 0;  // degrees per second
  float mass_ = 1;
  float gravityScale_ = 1;
  float linearDamping_ = 0;
  float angularDamping_ = 0.05f;
  bool bullet_ = false;
  bool awake_ = true;
  unsigned constraints_ = kFreezeNone;
  engine::PhysicsSystem* system_ = nullptr;
  engine::PhysicsBody* body_ = nullptr;  // owned by the system
};
