#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/physics/physics_helpers.h"

namespace engine {

namespace {

constexpr float kStep = Physics::kFixedStep;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
  StillBox2dTimer();
  world_->SetContactListener(&recorder_);
  world_->SetContactFilter(&recorder_);
  b2BodyDef def;
  ground_ = world_->CreateBody(&def);
}

PhysicsSystem::~PhysicsSystem() {
  // Components outliving the facility keep their settings and forget it.
  for (auto& pb : bodies_) {
    if (pb->rigidbody) {
      pb->rigidbody->body_ = nullptr;
      pb->rigidbody->system_ = nullptr;
    }
    for (Collider* c : pb->colliders) {
      c->body_ = nullptr;
      c->system_ = nullptr;
      c->fixtures_.clear();
    }
  }
  for (ForceField* f : fields_) f->system_ = nullptr;
  world_->SetContactListener(nullptr);
}

PhysicsSystem* PhysicsSystem::Find() {
  return Runtime::HasCurrent() ? Runtime::Current().Find<PhysicsSystem>() : nullptr;
}

Vec2 PhysicsSystem::Gravity() const { return FromB2(world_->GetGravity()); }
void PhysicsSystem::SetGravity(Vec2 gravity) { world_->SetGravity(ToB2(gravity)); }

void PhysicsSystem::SetMode(SimulationMode mode) {
  mode_ = mode;
  accumulator_ = 0;
}

void PhysicsSystem::PhysicsPhase(float scaledDelta) {
  if (mode_ == SimulationMode::Script) return;
  if (mode_ == SimulationMode::PerFrame) {
    // One step of the frame's own length; a held frame (time scale 0) holds
    // the world, and a long one is cut to the longest step the solver takes
    // well.
    if (scaledDelta > 0) Step(std::min(scaledDelta, Physics::kMaxPerFrameStep));
    return;
  }
  accumulator_ += scaledDelta;
  int steps = 0;
  // The tolerance keeps float frame times of exactly one step from slipping
  // a step now and then.
  while (mode_ == SimulationMode::Fixed && accumulator_ >= kStep - 1e-6 && steps < Physics::kMaxStepsPerFrame) {
    Step(kStep);
    accumulator_ -= kStep;
    ++steps;
  }
  if (steps == Physics::kMaxStepsPerFrame && accumulator_ >= kStep) accumulator_ = 0;
  if (accumulator_ < 0) accumulator_ = 0;
}

void PhysicsSystem::Step(float seconds) {
  SyncFromObjects();
  ApplyForceFields();
  PrepareMoves(seconds);
  recorder_.Events().clear();
  FindRefilteredPairs();
  world_->Step(seconds, kVelocityIterations, kPositionIterations);
  ++stepCount_;
  SyncToObjects();
  FindTriggerOverlaps();
  if (observer_ && (!recorder_.Events().empty() || !triggerEvents_.empty())) {
    observer_->DeliveryBegins();
    Deliver();
    observer_->DeliveryEnds();
  } else {
    Deliver();
  }
}

void PhysicsSystem::BeforeFreeComponent(Component& component) {
  if (auto* c = dynamic_cast<Collider*>(&component)) {
    if (c->system_ == this) ForgetCollider(*c);
  } else if (auto* rb = dynamic_cast<Rigidbody*>(&component)) {
    if (rb->system_ == this) ForgetRigidbody(*rb);
  } else if (auto* f = dynamic_cast<ForceField*>(&component)) {
    if (f->system_ == this) ForceFieldDeactivated(*f);
  }
}

// ---- bodies ----

void PhysicsSystem::RegisterBody(PhysicsBody& body) {
  body.id = ++nextBodyId_;
  // ids only grow, so appending keeps the list in id order
  bodies_.emplace_back(&body);
}

void PhysicsSystem::UnregisterBody(PhysicsBody& body) {
  auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& p) { return p.get() == &body; });
  if (it != bodies_.end()) bodies_.erase(it);
}

PhysicsBody& PhysicsSystem::EnsureBody(Rigidbody& rb) {
  if (rb.body_) return *rb.body_;
  SceneObject& o = rb.Object();
  auto* pb = new PhysicsBody;
  pb->object = &o;
  pb->rigidbody = &rb;
  b2BodyDef def;
  def.type = ToB2(rb.type_);
  Vec3 p = o.Position();
  def.position.Set(p.x, p.y);
  def.angle = o.Rotation() * kDegToRad;
  def.linearVelocity = ToB2(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_ * kDegToRad;
  def.awake = rb.awake_;
  def.bullet = rb.bullet_;
  pb->body = world_->CreateBody(&def);
  pb->syncedVersion = o.TransformVersion();
  pb->writtenPosition = def.position;
  pb->writtenAngle = def.angle;
  rb.body_ = pb;
  rb.system_ = this;
  RegisterBody(*pb);
  pb->ApplySettings(*ground_);

  // Colliders that were static, or on an ancestor's body, before this body
  // existed now belong to it.
  for (Collider* c : o.GetComponentsInChildren<Collider>(false)) {
    if (!c->body_ || c->body_ == pb) continue;
    if (FindOwningBody(*c) != pb) continue;
    Detach(*c);
    Attach(*c);
  }
  return *pb;
}

PhysicsBody* PhysicsSystem::FindOwningBody(Collider& c) {
  for (SceneObject* o = &c.Object(); o; o = o->Parent())
    if (Rigidbody* rb = o->GetComponent<Rigidbody>()) return &EnsureBody(*rb);
  return nullptr;
}

void PhysicsSystem::DestroyBody(PhysicsBody& pb) {
  assert(pb.colliders.empty());
  world_->DestroyBody(pb.body);  // also destroys its lock joint
  pb.lockJoint = nullptr;
  UnregisterBody(pb);  // frees pb
}

void PhysicsSystem::TeleportToObject(PhysicsBody& pb) {
  Vec3 p = pb.object->Position();
  b2Vec2 position(p.x, p.y);
  float angle = pb.object->Rotation() * kDegToRad;
  pb.syncedVersion = pb.object->TransformVersion();
  if (position == pb.body->GetPosition() && angle == pb.body->GetAngle()) return;
  pb.body->SetTransform(position, angle);
  pb.writtenPosition = position;
  pb.writtenAngle = angle;
  // Put somewhere new, a dynamic body must not hang asleep in the air.
  if (pb.body->GetType() == b2_dynamicBody) pb.body->SetAwake(true);
  // A partial lock holds the body where its joint was made.
  if (pb.lockJoint) pb.ApplyLocks(*ground_);
}

void PhysicsSystem::RigidbodyActivated(Rigidbody& rb) {
  PhysicsBody& pb = EnsureBody(rb);
  if (!pb.body->IsEnabled()) pb.body->SetEnabled(true);
  TeleportToObject(pb);
}

void PhysicsSystem::RigidbodyDeactivated(Rigidbody& rb) {
  if (rb.body_ && rb.body_->body->IsEnabled()) rb.body_->body->SetEnabled(false);
}

void PhysicsSystem::RigidbodySettingsChanged(Rigidbody& rb) {
  if (rb.body_) rb.body_->ApplySettings(*ground_);
}

void PhysicsSystem::RigidbodyTeleported(Rigidbody& rb) {
  if (rb.body_) TeleportToObject(*rb.body_);
}

void PhysicsSystem::ForgetRigidbody(Rigidbody& rb) {
  PhysicsBody* pb = rb.body_;
  if (!pb) return;
  std::vector<Collider*> orphans = pb->colliders;
  for (Collider* c : orphans) Detach(*c);
  rb.body_ = nullptr;
  rb.system_ = nullptr;
  DestroyBody(*pb);
  // Their next owner is an ancestor's body, or none (static).
  for (Collider* c : orphans)
    if (c->IsActive()) Attach(*c);
}

// ---- sync ----

void PhysicsSystem::SyncFromObjects() {
  for (auto& pb : bodies_) {
    if (!pb->body->IsEnabled()) continue;
    const std::uint64_t version = pb->object->TransformVersion();
    if (version == pb->syncedVersion) continue;
    TeleportToObject(*pb);
    for (Collider* c : pb->colliders) {
      if (&c->Object() != pb->object) continue;
      if (WorldScale(*pb->object) != c->builtScale_) {
        BuildFixtures(*c);
        pb->ApplyMass();
      }
    }
  }
  for (std::size_t i = 0; i < offsetColliders_.size(); ++i) {
    Collider* c = offsetColliders_[i];
    if (c->Object().TransformVersion() == c->syncedVersion_) continue;
    BuildFixtures(*c);
    c->body_->ApplyMass();
  }
}

void PhysicsSystem::SyncColliderVersions(PhysicsBody& pb) {
  for (Collider* c : pb.colliders)
    if (&c->Object() != pb.object) c->syncedVersion_ = c->Object().TransformVersion();
}

void PhysicsSystem::PrepareMoves(float seconds) {
  for (auto& pb : bodies_) {
    if (!pb->movePending) continue;
    pb->movePending = false;
    b2Body* b = pb->body;
    const b2Vec2 shift = pb->moveHasPosition ? ToB2(pb->movePosition) - b->GetPosition() : b2Vec2_zero;
    const float turn = pb->moveHasRotation ? pb->moveRotation * kDegToRad - b->GetAngle() : 0.f;
    // Box2D clamps a step's motion (2 units, a quarter turn): a longer move,
    // such as a looping turn starting over, is a jump instead of a sweep.
    const bool sweepable = shift.Length() < 0.9f * b2_maxTranslation && std::fabs(turn) < 0.9f * b2_maxRotation;
    if (b->GetType() == b2_kinematicBody && b->IsEnabled() && sweepable) {
      // A kinematic body sweeps to the target in one step by velocity; its
      // own velocity comes back after the step.
      pb->restoreVelocity = true;
      pb->savedVelocity = b->GetLinearVelocity();
      pb->savedAngular = b->GetAngularVelocity();
      if (pb->moveHasPosition) b->SetLinearVelocity((1.f / seconds) * shift);
      if (pb->moveHasRotation) b->SetAngularVelocity(turn / seconds);
    } else {
      if (pb->moveHasPosition) {
        float z = pb->object->Position().z;
        pb->object->SetPosition({pb->movePosition, z});
      }
      if (pb->moveHasRotation) pb->object->SetRotation(pb->moveRotation);
      TeleportToObject(*pb);
    }
    pb->moveHasPosition = pb->moveHasRotation = false;
  }
}

void PhysicsSystem::SyncToObjects() {
  for (auto& pb : bodies_) {
    if (!pb->rigidbody) continue;
    b2Body* b = pb->body;
    if (pb->restoreVelocity) {
      pb->restoreVelocity = false;
      b->SetLinearVelocity(pb->savedVelocity);
      b->SetAngularVelocity(pb->savedAngular);
    }
    // Bodies that fell asleep in this step still moved in it, so the pose is
    // compared rather than the awake flag.
    const b2Vec2 p = b->GetPosition();
    const float angle = b->GetAngle();
    if (p == pb->writtenPosition && angle == pb->writtenAngle) continue;
    pb->writtenPosition = p;
    pb->writtenAngle = angle;
    SceneObject& o = *pb->object;
    o.SetPosition({p.x, p.y, o.LocalPosition().z});
    o.SetRotation(angle * kRadToDeg);
    pb->syncedVersion = o.TransformVersion();
    SyncColliderVersions(*pb);
  }
}

}  // namespace engine
