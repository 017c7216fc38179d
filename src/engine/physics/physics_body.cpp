#include "engine/physics/physics_body.h"

namespace engine {

void PhysicsBody::ApplySettings(b2Body& ground) {
  const Rigidbody& rb = *rigidbody;
  body->SetType(ToB2(rb.type_));
  body->SetGravityScale(rb.gravityScale_);
  body->SetLinearDamping(rb.linearDamping_);
  body->SetAngularDamping(rb.angularDamping_);
  body->SetBullet(rb.bullet_);
  ApplyLocks(ground);
}

void PhysicsBody::ApplyMass() {
  if (!rigidbody || body->GetType() != b2_dynamicBody) return;
  // Fixtures carry density 0, so resetting leaves a fully locked body with
  // neither mass nor inertia: the solver can then not move it at all.
  if (rigidbody->constraints_ == kFreezeAll) {
    body->ResetMassData();
    return;
  }
  float shapeMass = 0, shapeInertia = 0;
  b2Vec2 weighted(0, 0);
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
    b2MassData md;
    f->GetShape()->ComputeMass(&md, 1.0f);
    shapeMass += md.mass;
    weighted += md.mass * md.center;
    shapeInertia += md.I;
  }
  b2MassData out;
  out.mass = rigidbody->mass_;
  out.center.SetZero();
  out.I = 0;
  if (shapeMass > 0) {
    // The inertia about the body origin grows with density, so scaling it
    // by mass / shapeMass spreads the chosen mass over the same shapes.
    out.center = (1.0f / shapeMass) * weighted;
    out.I = shapeInertia * (rigidbody->mass_ / shapeMass);
  }
  body->SetMassData(&out);
}

void PhysicsBody::ApplyLocks(b2Body& ground) {
  const unsigned locks = body->GetType() == b2_dynamicBody ? rigidbody->constraints_ : kFreezeNone;
  const bool fixedRotation = (locks & kFreezeRotation) != 0;
  if (body->IsFixedRotation() != fixedRotation) body->SetFixedRotation(fixedRotation);
  ApplyMass();

  // Fully locked bodies need no joint (they have no mass); partial position
  // locks hold the body on a joint to the world's anchor body, made at the
  // body's present centre.
  const unsigned positionLocks = locks & kFreezePosition;
  const unsigned wanted = (locks != kFreezeAll) ? positionLocks : 0;
  b2World* world = body->GetWorld();
  if (lockJoint) {
    world->DestroyJoint(lockJoint);
    lockJoint = nullptr;
  }
  jointLocks = wanted;
  if (wanted == kFreezePosition) {
    b2RevoluteJointDef def;
    def.Initialize(&ground, body, body->GetWorldCenter());
    lockJoint = world->CreateJoint(&def);
  } else if (wanted != 0) {
    b2WheelJointDef def;
    b2Vec2 freeAxis = (wanted & kFreezePositionX) ? b2Vec2(0, 1) : b2Vec2(1, 0);
    def.Initialize(&ground, body, body->GetWorldCenter(), freeAxis);
    def.stiffness = 0;
    def.damping = 0;
    lockJoint = world->CreateJoint(&def);
  }

  b2Vec2 v = body->GetLinearVelocity();
  if (locks & kFreezePositionX) v.x = 0;
  if (locks & kFreezePositionY) v.y = 0;
  if (v != body->GetLinearVelocity()) body->SetLinearVelocity(v);
  if (locks == kFreezeAll) body->SetAngularVelocity(0);
}

}  // namespace engine
