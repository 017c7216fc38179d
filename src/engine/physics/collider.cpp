/*
 * Keeps a collider's settings and passes changes to the physics system while attached. Once
 * detached, system_ is null and fixtures_ is empty, so the setters only store values, which the
 * next attach builds into fixtures.
 */
#include "platform/collider.h"

#include "engine/physics/physics_system.h"

Collider::~Collider() {
  if (system_) system_->ForgetCollider(*this);
}

void Collider::OnActivate() {
  if (auto* s = engine::PhysicsSystem::Find()) s->ColliderActivated(*this);
}

void Collider::OnDeactivate() {
  if (system_) system_->ColliderDeactivated(*this);
}

void Collider::ShapeChanged() {
  if (system_) system_->ColliderShapeChanged(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  // The parts change kind (solid or sensor): make them again, which ends the
  // contacts of the solid parts.
  if (engine::PhysicsSystem* s = system_) {
    // Deactivating sets system_ to null, so the second call needs the local copy.
    s->ColliderDeactivated(*this);
    s->ColliderActivated(*this);
  }
}

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider::SetFriction(float friction) {
  friction_ = friction;
  // Contacts that already exist keep the friction they were created with.
  for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}

void Collider::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
}

void Collider::SetLayer(int layer) {
  if (layer < 0 || layer >= Physics::kLayerCount || layer == layer_) return;
  layer_ = layer;
  if (system_) system_->ColliderLayerChanged(*this);
}

Rigidbody* Collider::AttachedRigidbody() const { return body_ ? body_->rigidbody : nullptr; }

bool Collider::OverlapPoint(Vec2 world) const {
  // Tests the fixtures as they stand; unlike PhysicsSystem::OverlapPoint, it does not sync moved
  // objects first.
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(engine::ToB2(world))) return true;
  return false;
}
