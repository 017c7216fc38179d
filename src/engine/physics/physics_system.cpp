#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/physics/shape_list.h"

namespace engine {

namespace {

constexpr float kStep = Physics::kFixedStep;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMinEdge = 0.005f;

template <class T>
void InsertById(std::vector<T*>& list, T* item) {
  auto it = std::lower_bound(list.begin(), list.end(), item,
                             [](const T* a, const T* b) { return a->Id() < b->Id(); });
  if (it == list.end() || *it != item) list.insert(it, item);
}

template <class T>
void EraseItem(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

Vec2 WorldScale(const SceneObject& o) {
  Vec3 s = o.LossyScale();
  return {s.x, s.y};
}

// One part of a collider in body space, ready to become a fixture.
struct BuiltShape {
  b2Shape::Type type = b2Shape::e_circle;
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2EdgeShape edge;
  const b2Shape& Get() const {
    return type == b2Shape::e_circle ? static_cast<const b2Shape&>(circle)
           : type == b2Shape::e_polygon ? static_cast<const b2Shape&>(polygon)
                                        : static_cast<const b2Shape&>(edge);
  }
};

// Box2D aborts on polygons it cannot make a hull of: refuse those here.
bool PolygonUsable(const std::vector<b2Vec2>& p) {
  if (p.size() < 3 || p.size() > b2_maxPolygonVertices) return false;
  float area = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const b2Vec2& a = p[i];
    const b2Vec2& b = p[(i + 1) % p.size()];
    if ((b - a).Length() < kMinEdge) return false;
    area += b2Cross(a, b);
  }
  return std::fabs(area) * 0.5f >= 1e-4f;
}

bool SameKind(b2Fixture* f, const BuiltShape& s) { return f->GetShape()->GetType() == s.type; }

}  // namespace

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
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
  accumulator_ += scaledDelta;
  int steps = 0;
  // The tolerance keeps float frame times of exactly one step from slipping
  // a step now and then.
  while (mode_ == SimulationMode::Fixed && accumulator_ >= kStep - 1e-6 && steps < Physics::kMaxStepsPerFrame) {
    Step();
    accumulator_ -= kStep;
    ++steps;
  }
  if (steps == Physics::kMaxStepsPerFrame && accumulator_ >= kStep) accumulator_ = 0;
  if (accumulator_ < 0) accumulator_ = 0;
}

void PhysicsSystem::Step() {
  SyncFromObjects();
  ApplyForceFields();
  PrepareMoves();
  recorder_.Events().clear();
  world_->Step(kStep, kVelocityIterations, kPositionIterations);
  ++stepCount_;
  SyncToObjects();
  FindTriggerOverlaps();
  Deliver();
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

// ---- colliders ----

void PhysicsSystem::Attach(Collider& c) {
  PhysicsBody* owner = FindOwningBody(c);
  if (!owner) {
    auto* pb = new PhysicsBody;
    pb->object = &c.Object();
    b2BodyDef def;
    Vec3 p = pb->object->Position();
    def.position.Set(p.x, p.y);
    def.angle = pb->object->Rotation() * kDegToRad;
    pb->body = world_->CreateBody(&def);
    pb->syncedVersion = pb->object->TransformVersion();
    pb->writtenPosition = def.position;
    pb->writtenAngle = def.angle;
    RegisterBody(*pb);
    owner = pb;
  }
  c.system_ = this;
  c.body_ = owner;
  InsertById(owner->colliders, &c);
  if (&c.Object() != owner->object) InsertById(offsetColliders_, &c);
  if (c.trigger_) InsertById(triggers_, &c);
  BuildFixtures(c);
  owner->ApplyMass();
}

void PhysicsSystem::Detach(Collider& c) {
  PhysicsBody* pb = c.body_;
  if (!pb) return;
  DestroyFixtures(c);
  EraseItem(pb->colliders, &c);
  EraseItem(offsetColliders_, &c);
  EraseItem(triggers_, &c);
  c.body_ = nullptr;
  c.system_ = nullptr;
  if (!pb->rigidbody)
    DestroyBody(*pb);
  else
    pb->ApplyMass();
}

void PhysicsSystem::DestroyFixtures(Collider& c) {
  for (b2Fixture* f : c.fixtures_) c.body_->body->DestroyFixture(f);
  c.fixtures_.clear();
}

// Builds the collider's parts in its body's space: the object's local
// geometry is offset, scaled by the object's world scale, then placed by the
// object's pose relative to the body's object. When the parts keep their
// number and kinds the existing fixtures are reshaped in place, so contacts
// that go on touching are not ended and begun again.
void PhysicsSystem::BuildFixtures(Collider& c) {
  PhysicsBody& pb = *c.body_;
  SceneObject& o = c.Object();
  const Vec2 scale = WorldScale(o);
  Vec2 relPosition;
  float relRotation = 0;  // degrees
  if (&o != pb.object) {
    relPosition = Rotate(o.Position().xy() - pb.object->Position().xy(), -pb.object->Rotation());
    relRotation = o.Rotation() - pb.object->Rotation();
  }
  auto place = [&](Vec2 local) {
    Vec2 scaled{(local.x + c.offset_.x) * scale.x, (local.y + c.offset_.y) * scale.y};
    Vec2 q = relPosition + Rotate(scaled, relRotation);
    return b2Vec2(q.x, q.y);
  };
  const float radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));

  ShapeList list;
  c.BuildShapes(list);
  std::vector<BuiltShape> shapes;
  shapes.reserve(list.Parts().size());
  for (const ShapePart& part : list.Parts()) {
    BuiltShape s;
    switch (part.kind) {
      case ShapePart::Kind::Circle:
        s.type = b2Shape::e_circle;
        s.circle.m_p = place(part.center);
        // Box2D takes a zero radius, but a tiny one keeps every query sane.
        s.circle.m_radius = std::max(part.radius * radiusScale, 1e-4f);
        break;
      case ShapePart::Kind::Polygon: {
        std::vector<b2Vec2> points;
        for (Vec2 p : part.points) points.push_back(place(p));
        if (!PolygonUsable(points)) continue;
        s.type = b2Shape::e_polygon;
        s.polygon.Set(points.data(), static_cast<int32>(points.size()));
        break;
      }
      case ShapePart::Kind::Edge: {
        b2Vec2 a = place(part.points[0]), b = place(part.points[1]);
        if ((b - a).Length() < kMinEdge) continue;
        s.type = b2Shape::e_edge;
        s.edge.SetTwoSided(a, b);
        break;
      }
    }
    shapes.push_back(s);
  }

  bool inPlace = shapes.size() == c.fixtures_.size() && !shapes.empty();
  for (std::size_t i = 0; inPlace && i < shapes.size(); ++i)
    inPlace = SameKind(c.fixtures_[i], shapes[i]) && c.fixtures_[i]->IsSensor() == c.trigger_;
  if (inPlace) {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      b2Shape* target = c.fixtures_[i]->GetShape();
      switch (shapes[i].type) {
        case b2Shape::e_circle: *static_cast<b2CircleShape*>(target) = shapes[i].circle; break;
        case b2Shape::e_polygon: *static_cast<b2PolygonShape*>(target) = shapes[i].polygon; break;
        default: *static_cast<b2EdgeShape*>(target) = shapes[i].edge; break;
      }
    }
    // Re-placing the body at its own pose refreshes the broad-phase bounds.
    if (pb.body->IsEnabled()) pb.body->SetTransform(pb.body->GetPosition(), pb.body->GetAngle());
  } else {
    DestroyFixtures(c);
    for (const BuiltShape& s : shapes) {
      b2FixtureDef def;
      def.shape = &s.Get();
      def.density = 0;  // mass is the body's own (PhysicsBody::ApplyMass)
      def.friction = c.friction_;
      def.restitution = c.bounciness_;
      def.isSensor = c.trigger_;
      def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
      c.fixtures_.push_back(pb.body->CreateFixture(&def));
    }
  }
  c.syncedVersion_ = o.TransformVersion();
  c.builtScale_ = scale;
  if (pb.body->GetType() == b2_dynamicBody) pb.body->SetAwake(true);
}

void PhysicsSystem::ColliderActivated(Collider& c) {
  if (!c.body_) Attach(c);
}

void PhysicsSystem::ColliderDeactivated(Collider& c) {
  if (!c.body_) return;
  const std::uint64_t id = c.Id();
  overlaps_.erase(std::remove_if(overlaps_.begin(), overlaps_.end(),
                                 [id](const auto& p) { return p.first == id || p.second == id; }),
                  overlaps_.end());
  Detach(c);
  recorder_.ForgetCollider(id);
}

void PhysicsSystem::ColliderShapeChanged(Collider& c) {
  if (!c.body_) return;
  BuildFixtures(c);
  c.body_->ApplyMass();
}

void PhysicsSystem::ForgetCollider(Collider& c) { ColliderDeactivated(c); }

void PhysicsSystem::ForceFieldActivated(ForceField& f) {
  f.system_ = this;
  InsertById(fields_, &f);
}

void PhysicsSystem::ForceFieldDeactivated(ForceField& f) {
  EraseItem(fields_, &f);
  f.system_ = nullptr;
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

void PhysicsSystem::PrepareMoves() {
  for (auto& pb : bodies_) {
    if (!pb->movePending) continue;
    pb->movePending = false;
    b2Body* b = pb->body;
    if (b->GetType() == b2_kinematicBody && b->IsEnabled()) {
      // A kinematic body sweeps to the target in one step by velocity; its
      // own velocity comes back after the step.
      pb->restoreVelocity = true;
      pb->savedVelocity = b->GetLinearVelocity();
      pb->savedAngular = b->GetAngularVelocity();
      if (pb->moveHasPosition) b->SetLinearVelocity((1.f / kStep) * (ToB2(pb->movePosition) - b->GetPosition()));
      if (pb->moveHasRotation) b->SetAngularVelocity((pb->moveRotation * kDegToRad - b->GetAngle()) / kStep);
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

// ---- overlaps ----

// Calls visit(other, otherFixture) for every fixture of another body that
// overlaps one of c's parts, as the bodies stand now.
template <class Visit>
void PhysicsSystem::ForEachOverlap(Collider& c, Visit&& visit) {
  const b2Body* own = c.body_->body;
  const b2Transform& xf = own->GetTransform();
  struct Query : b2QueryCallback {
    const b2Body* own;
    const b2Shape* shape;
    int32 child;
    const b2Transform* xf;
    Visit* visit;
    bool ReportFixture(b2Fixture* g) override {
      if (g->GetBody() == own) return true;
      const b2Shape* other = g->GetShape();
      const b2Transform& gx = g->GetBody()->GetTransform();
      // A query does not tell which child of a chain it met: test them all.
      for (int32 j = 0; j < other->GetChildCount(); ++j) {
        if (b2TestOverlap(shape, child, other, j, *xf, gx)) {
          (*visit)(g);
          break;
        }
      }
      return true;
    }
  } query;
  query.own = own;
  query.xf = &xf;
  query.visit = &visit;
  for (b2Fixture* f : c.fixtures_) {
    query.shape = f->GetShape();
    for (int32 i = 0; i < query.shape->GetChildCount(); ++i) {
      query.child = i;
      b2AABB box;
      query.shape->ComputeAABB(&box, xf, i);
      world_->QueryAABB(&query, box);
    }
  }
}

void PhysicsSystem::FindTriggerOverlaps() {
  std::vector<std::pair<Collider*, Collider*>> found;
  for (Collider* t : triggers_) {
    if (!t->body_->body->IsEnabled()) continue;
    const bool triggerStatic = t->body_->IsStatic();
    ForEachOverlap(*t, [&](b2Fixture* g) {
      Collider* o = ColliderOf(g);
      if (!o || !o->body_) return;
      if (triggerStatic && o->body_->IsStatic()) return;
      // Two triggers find each other from both sides: keep one.
      if (o->trigger_ && o->Id() < t->Id()) return;
      found.emplace_back(t->Id() < o->Id() ? t : o, t->Id() < o->Id() ? o : t);
    });
  }
  auto byIds = [](const auto& x, const auto& y) {
    return std::pair(x.first->Id(), x.second->Id()) < std::pair(y.first->Id(), y.second->Id());
  };
  std::sort(found.begin(), found.end(), byIds);
  found.erase(std::unique(found.begin(), found.end()), found.end());

  std::vector<std::pair<std::uint64_t, std::uint64_t>> now;
  now.reserve(found.size());
  for (const auto& [a, b] : found) {
    std::pair key(a->Id(), b->Id());
    now.push_back(key);
    if (!std::binary_search(overlaps_.begin(), overlaps_.end(), key)) triggerEvents_.emplace_back(a, b);
  }
  overlaps_.swap(now);
}

void PhysicsSystem::ApplyForceFields() {
  std::vector<PhysicsBody*> pushed;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    ForceField* field = fields_[i];
    if (!field->IsActive() || field->ForceMagnitude() == 0) continue;
    SceneObject& fo = field->Object();
    const Vec2 centre = fo.Position().xy();
    pushed.clear();
    for (Collider* c : fo.GetComponentsInChildren<Collider>(false)) {
      if (!c->usedByForceField_ || !c->IsActive() || !c->body_ || !c->body_->body->IsEnabled()) continue;
      PhysicsBody* own = c->body_;
      ForEachOverlap(*c, [&](b2Fixture* g) {
        Collider* o = ColliderOf(g);
        if (!o || !o->body_ || o->body_ == own || o->body_->body->GetType() != b2_dynamicBody) return;
        pushed.push_back(o->body_);
      });
    }
    std::sort(pushed.begin(), pushed.end(), [](auto* a, auto* b) { return a->id < b->id; });
    pushed.erase(std::unique(pushed.begin(), pushed.end()), pushed.end());
    for (PhysicsBody* pb : pushed) {
      Vec2 d = FromB2(pb->body->GetWorldCenter()) - centre;
      float distance = d.Length();
      if (distance < 1e-6f) continue;  // no direction at the very centre
      pb->body->ApplyForceToCenter(ToB2(d * (field->ForceAt(distance) / distance)), true);
    }
  }
}

// ---- delivery ----

// Live: still part of the world, and its object neither inactive nor on its
// way out (Destroy asked earlier in this batch).
bool PhysicsSystem::ColliderLive(const Collider& c) const {
  return c.body_ && c.IsActive() && !c.Object().IsDestroyed();
}

namespace {

// Tells the components of the collider's object and, for a collider on a
// child of its body's object, those of the body's object. Components added
// during a call wait for the next event; inactive ones are passed over.
template <class Call>
void NotifySide(Collider& c, SceneObject* bodyObject, Call&& call) {
  SceneObject* receivers[2] = {&c.Object(), bodyObject != &c.Object() ? bodyObject : nullptr};
  for (SceneObject* o : receivers) {
    if (!o || !o->ActiveInHierarchy()) continue;
    const std::size_t count = o->Components().size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* comp = o->Components()[i].get();
      if (comp->IsActive()) call(*comp);
    }
  }
}

}  // namespace

void PhysicsSystem::Deliver() {
  std::vector<ContactEvent> contacts;
  contacts.swap(recorder_.Events());
  std::vector<std::pair<Collider*, Collider*>> triggers;
  triggers.swap(triggerEvents_);

  for (const ContactEvent& e : contacts) {
    if (!ColliderLive(*e.a) || !ColliderLive(*e.b)) continue;
    Contact forA{e.a, e.b, &e.b->Object(), e.b->AttachedRigidbody(), e.relativeVelocity, e.point, -e.normal};
    Contact forB{e.b, e.a, &e.a->Object(), e.a->AttachedRigidbody(), -e.relativeVelocity, e.point, e.normal};
    SceneObject* bodyB = e.b->body_ ? e.b->body_->object : nullptr;
    NotifySide(*e.a, e.a->body_->object, [&](Component& comp) { ComponentEvents::ContactBegin(comp, forA); });
    NotifySide(*e.b, bodyB, [&](Component& comp) { ComponentEvents::ContactBegin(comp, forB); });
  }
  for (const auto& [a, b] : triggers) {
    if (!ColliderLive(*a) || !ColliderLive(*b)) continue;
    SceneObject* bodyB = b->body_ ? b->body_->object : nullptr;
    NotifySide(*a, a->body_->object, [&](Component& comp) { ComponentEvents::TriggerBegin(comp, *b); });
    NotifySide(*b, bodyB, [&](Component& comp) { ComponentEvents::TriggerBegin(comp, *a); });
  }
}

std::vector<Collider*> PhysicsSystem::OverlapPoint(Vec2 world) {
  SyncFromObjects();
  struct Query : b2QueryCallback {
    b2Vec2 point;
    std::vector<Collider*> hits;
    bool ReportFixture(b2Fixture* f) override {
      Collider* c = ColliderOf(f);
      if (c && c->IsActive() && f->TestPoint(point)) hits.push_back(c);
      return true;
    }
  } query;
  query.point = ToB2(world);
  b2AABB box;
  box.lowerBound = query.point - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = query.point + b2Vec2(1e-4f, 1e-4f);
  world_->QueryAABB(&query, box);
  auto& hits = query.hits;
  std::sort(hits.begin(), hits.end(), [](auto* a, auto* b) { return a->Id() < b->Id(); });
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
  return hits;
}

}  // namespace engine
