/*
 * Keeps a rigid body's settings in the component and mirrors them onto a Box2D body while one
 * exists. Setters store the value first and then forward it when body_ is set, so settings made
 * earlier are not lost. Velocity, spin and the awake state are read from the live body when there
 * is one and from the fields otherwise. Changes of type or constraints go through the
 * PhysicsSystem, as do teleports, while kinematic moves are left on the body as pending targets.
 */
#include "platform/rigidbody.h"

#include <algorithm>

#include "engine/physics/physics_system.h"

using engine::FromB2;
using engine::ToB2;

Rigidbody::~Rigidbody() {
  if (system_) system_->ForgetRigidbody(*this);
}

void Rigidbody::OnActivate() {
  // Activation looks the system up, while deactivation and destruction use the stored system_, so
  // they reach the system this component is tied to.
  if (auto* s = engine::PhysicsSystem::Find()) s->RigidbodyActivated(*this);
}

void Rigidbody::OnDeactivate() {
  if (system_) system_->RigidbodyDeactivated(*this);
}

void Rigidbody::SetBodyType(BodyType type) {
  if (type_ == type) return;
  type_ = type;
  if (body_) system_->RigidbodySettingsChanged(*this);
}

Vec2 Rigidbody::Velocity() const { return body_ ? FromB2(body_->body->GetLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vec2 velocity) {
  // The locks filter the velocity of Dynamic bodies alone; a Kinematic body keeps the velocity it
  // is given. Filtering comes before the store, so field and body receive the same value.
  if (type_ == BodyType::Dynamic) {
    if (constraints_ & kFreezePositionX) velocity.x = 0;
    if (constraints_ & kFreezePositionY) velocity.y = 0;
  }
  velocity_ = velocity;
  if (body_) body_->body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody::AngularVelocity() const {
  return body_ ? body_->body->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
  if (type_ == BodyType::Dynamic && (constraints_ & kFreezeRotation)) degreesPerSecond = 0;
  angularVelocity_ = degreesPerSecond;
  // The interface speaks degrees and Box2D radians: 180 degrees per second goes in as about 3.14
  // and AngularVelocity turns it back.
  if (body_) body_->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody::SetMass(float mass) {
  // The floor also keeps the division by mass_ in AddForce away from zero.
  mass_ = std::max(mass, 0.0001f);
  if (body_) body_->ApplyMass();
}

void Rigidbody::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) {
    body_->body->SetGravityScale(scale);
    // Box2D does not integrate a sleeping body, so without this a resting body would ignore its
    // new gravity. A scale of 0 gives it no reason to move, so it may sleep on.
    if (scale != 0 && body_->body->GetType() == b2_dynamicBody) body_->body->SetAwake(true);
  }
}

void Rigidbody::SetLinearDamping(float damping) {
  linearDamping_ = damping;
  if (body_) body_->body->SetLinearDamping(damping);
}

void Rigidbody::SetAngularDamping(float damping) {
  angularDamping_ = damping;
  if (body_) body_->body->SetAngularDamping(damping);
}

void Rigidbody::SetBullet(bool bullet) {
  bullet_ = bullet;
  if (body_) body_->body->SetBullet(bullet);
}

void Rigidbody::SetConstraints(unsigned constraints) {
  constraints_ = constraints & kFreezeAll;
  if (!body_) return;
  system_->RigidbodySettingsChanged(*this);
  // A released body must not hang asleep where its locks held it.
  if (type_ == BodyType::Dynamic) body_->body->SetAwake(true);
}

bool Rigidbody::IsAwake() const { return body_ ? body_->body->IsAwake() : awake_; }

void Rigidbody::Sleep() {
  awake_ = false;
  velocity_ = {};
  angularVelocity_ = 0;
  if (body_) body_->body->SetAwake(false);  // Box2D zeroes velocity and spin
}

void Rigidbody::WakeUp() {
  awake_ = true;
  if (body_) body_->body->SetAwake(true);
}

void Rigidbody::AddForce(Vec2 force, ForceMode mode) {
  if (type_ != BodyType::Dynamic) return;
  if (!body_) {
    // With no body an impulse can still be applied as a velocity change: (10, 0) on a mass of 2
    // adds (5, 0). A continuous force needs a step's duration to have an effect, so it is dropped.
    if (mode == ForceMode::Impulse) velocity_ += force / mass_;
    return;
  }
  // The true passed to these calls wakes a sleeping body, which would otherwise ignore the push.
  if (mode == ForceMode::Force)
    body_->body->ApplyForceToCenter(ToB2(force), true);
  else
    body_->body->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
  if (type_ != BodyType::Dynamic || !body_) return;
  if (mode == ForceMode::Force)
    body_->body->ApplyTorque(torque, true);
  else
    body_->body->ApplyAngularImpulse(torque, true);
}

Vec2 Rigidbody::Position() const { return Object().Position().xy(); }
float Rigidbody::Rotation() const { return Object().Rotation(); }

void Rigidbody::SetPosition(Vec2 world) {
  // The object moves first because the system then takes the body to wherever the object is. The
  // object's z is kept, as physics is flat.
  Object().SetPosition({world, Object().Position().z});
  if (system_) system_->RigidbodyTeleported(*this);
}

void Rigidbody::SetRotation(float degrees) {
  Object().SetRotation(degrees);
  if (system_) system_->RigidbodyTeleported(*this);
}

void Rigidbody::MovePosition(Vec2 world) {
  // Without a body, or for a type other than Kinematic, the move is an immediate teleport.
  if (!body_ || type_ != BodyType::Kinematic) return SetPosition(world);
  // This records a target and moves nothing yet. Position and rotation have separate flags, so
  // both can be pending together, and a repeated call replaces the earlier target.
  body_->movePending = true;
  body_->moveHasPosition = true;
  body_->movePosition = world;
}

void Rigidbody::MoveRotation(float degrees) {
  if (!body_ || type_ != BodyType::Kinematic) return SetRotation(degrees);
  body_->movePending = true;
  body_->moveHasRotation = true;
  body_->moveRotation = degrees;
}
