// Overlap queries of the physics system: the trigger pass, force fields,
// point queries and the delivery of recorded events.
#include <algorithm>
#include <type_traits>

#include "engine/physics/physics_system.h"

namespace engine {

// ---- overlaps ----

// Calls visit(fixture) for every fixture of another body that
// overlaps one of c's parts, as the bodies stand now, and that accept(fixture)
// lets through: accept runs first, as it is far cheaper than the exact test of
// the shapes.
template <class Accept, class Visit>
void PhysicsSystem::ForEachOverlap(Collider& c, Accept&& accept, Visit&& visit) {
  const b2Body* own = c.body_->body;
  const b2Transform& xf = own->GetTransform();
  struct Query : b2QueryCallback {
    const b2Body* own;
    const b2Shape* shape;
    int32 child;
    const b2Transform* xf;
    std::remove_reference_t<Accept>* accept;
    std::remove_reference_t<Visit>* visit;
    bool ReportFixture(b2Fixture* g) override {
      if (g->GetBody() == own || !(*accept)(g)) return true;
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
  query.accept = &accept;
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

// The same for a static collider, which meets only bodies that move: those
// are visited instead of every fixture within its bounds (a static trigger
// such as the play area's bounds or the water spans most of the level).
// A body without proxies (disabled) is passed over, as a query would.
template <class Accept, class Visit>
void PhysicsSystem::ForEachMovingOverlap(Collider& c, Accept&& accept, Visit&& visit) {
  const b2Transform& xf = c.body_->body->GetTransform();
  for (b2Fixture* f : c.fixtures_) {
    const b2Shape* shape = f->GetShape();
    for (int32 i = 0; i < shape->GetChildCount(); ++i) {
      b2AABB box;
      shape->ComputeAABB(&box, xf, i);
      for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        const b2Transform& bx = b->GetTransform();
        for (b2Fixture* g = b->GetFixtureList(); g; g = g->GetNext()) {
          const b2Shape* other = g->GetShape();
          bool near = false;
          for (int32 j = 0; j < other->GetChildCount() && !near; ++j) near = b2TestOverlap(g->GetAABB(j), box);
          if (!near || !accept(g)) continue;
          for (int32 j = 0; j < other->GetChildCount(); ++j) {
            if (b2TestOverlap(shape, i, other, j, xf, bx)) {
              visit(g);
              break;
            }
          }
        }
      }
    }
  }
}

// A static trigger meets only bodies that move, so its pairs stay what they
// were while those bodies, the trigger and the filters are unchanged: then
// the last pass's pairs are taken again without any test. Whether anything
// that moves changed is told by its pose and the version of its fixtures.
void PhysicsSystem::FindTriggerOverlaps() {
  movingPoses_.clear();
  for (const auto& pb : bodies_) {
    const b2Body* b = pb->body;
    if (b->GetType() != b2_staticBody && b->IsEnabled())
      movingPoses_.push_back({b, b->GetPosition(), b->GetAngle(), pb->shapeVersion});
  }
  const bool movingSame = movingPoses_ == movingPosesBefore_;
  movingPoses_.swap(movingPosesBefore_);

  std::vector<std::pair<Collider*, Collider*>> found;
  for (Collider* t : triggers_) {
    const b2Body* tb = t->body_->body;
    if (!tb->IsEnabled()) {
      // What it found before it was put away no longer holds.
      triggerCaches_.erase(t->Id());
      continue;
    }
    const bool triggerStatic = t->body_->IsStatic();
    TriggerCache* cache = nullptr;
    if (triggerStatic) {
      cache = &triggerCaches_[t->Id()];
      if (movingSame && cache->filterVersion == filterVersion_ && cache->shapeVersion == t->body_->shapeVersion &&
          cache->position == tb->GetPosition() && cache->angle == tb->GetAngle()) {
        found.insert(found.end(), cache->found.begin(), cache->found.end());
        continue;
      }
    }
    const std::size_t before = found.size();
    auto accept = [&](b2Fixture* g) {
      Collider* o = ColliderOf(g);
      if (!o || !o->body_) return false;
      if (triggerStatic && o->body_->IsStatic()) return false;
      if (!layers_.Collide(t->layer_, o->layer_)) return false;
      // Two triggers find each other from both sides: keep one.
      return !(o->trigger_ && o->Id() < t->Id());
    };
    auto visit = [&](b2Fixture* g) {
      Collider* o = ColliderOf(g);
      found.emplace_back(t->Id() < o->Id() ? t : o, t->Id() < o->Id() ? o : t);
    };
    if (triggerStatic)
      ForEachMovingOverlap(*t, accept, visit);
    else
      ForEachOverlap(*t, accept, visit);
    if (cache) {
      cache->position = tb->GetPosition();
      cache->angle = tb->GetAngle();
      cache->shapeVersion = t->body_->shapeVersion;
      cache->filterVersion = filterVersion_;
      cache->found.assign(found.begin() + static_cast<std::ptrdiff_t>(before), found.end());
    }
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
      auto accept = [&](b2Fixture* g) {
        Collider* o = ColliderOf(g);
        return o && o->body_ && o->body_ != own && o->body_->body->GetType() == b2_dynamicBody &&
               layers_.Collide(c->layer_, o->layer_);
      };
      ForEachOverlap(*c, accept, [&](b2Fixture* g) { pushed.push_back(ColliderOf(g)->body_); });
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
  for (const auto& pair : triggers) {
    Collider* a = pair.first;
    Collider* b = pair.second;
    if (!ColliderLive(*a) || !ColliderLive(*b)) continue;
    SceneObject* bodyB = b->body_ ? b->body_->object : nullptr;
    NotifySide(*a, a->body_->object, [&](Component& comp) { ComponentEvents::TriggerBegin(comp, *b); });
    NotifySide(*b, bodyB, [&](Component& comp) { ComponentEvents::TriggerBegin(comp, *a); });
  }
}

std::vector<Collider*> PhysicsSystem::OverlapPoint(Vec2 world, std::uint32_t layerMask) {
  SyncFromObjects();
  struct Query : b2QueryCallback {
    b2Vec2 point;
    std::uint32_t mask = 0;
    std::vector<Collider*> hits;
    bool ReportFixture(b2Fixture* f) override {
      Collider* c = ColliderOf(f);
      if (c && c->IsActive() && (mask & Physics::LayerBit(c->Layer())) && f->TestPoint(point)) hits.push_back(c);
      return true;
    }
  } query;
  if (layerMask == 0) return {};
  query.point = ToB2(world);
  query.mask = layerMask;
  b2AABB box;
  box.lowerBound = query.point - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = query.point + b2Vec2(1e-4f, 1e-4f);
  world_->QueryAABB(&query, box);
  auto& hits = query.hits;
  std::sort(hits.begin(), hits.end(), [](auto* a, auto* b) { return a->Id() < b->Id(); });
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
  return hits;
}

std::vector<Collider*> PhysicsSystem::FingerSizedNear(Vec2 world, float radius) {
  SyncFromObjects();
  struct Query : b2QueryCallback {
    b2Vec2 point;
    float radius = 0;
    std::vector<Collider*> hits;
    bool ReportFixture(b2Fixture* f) override {
      Collider* c = ColliderOf(f);
      if (!c || !c->FingerSized() || !c->IsActive()) return true;
      const b2Transform& t = f->GetBody()->GetTransform();
      for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, t, child);
        if ((box.GetCenter() - point).LengthSquared() <= radius * radius) {
          hits.push_back(c);
          break;
        }
      }
      return true;
    }
  } query;
  if (!(radius > 0)) return {};
  query.point = ToB2(world);
  query.radius = radius;
  b2AABB box;
  box.lowerBound = query.point - b2Vec2(radius, radius);
  box.upperBound = query.point + b2Vec2(radius, radius);
  world_->QueryAABB(&query, box);
  auto& hits = query.hits;
  std::sort(hits.begin(), hits.end(), [](auto* a, auto* b) { return a->Id() < b->Id(); });
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
  return hits;
}

}  // namespace engine
