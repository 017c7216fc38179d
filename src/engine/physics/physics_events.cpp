// Overlap queries of the physics system: the trigger pass, force fields,
// point queries and the delivery of recorded events.
#include <algorithm>

#include "engine/physics/physics_system.h"

namespace engine {

// ---- overlaps ----

// Calls visit(fixture) for every fixture of another body that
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
      if (!layers_.Collide(t->layer_, o->layer_)) return;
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
        if (!layers_.Collide(c->layer_, o->layer_)) return;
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
  // Named pairs, not a structured binding: the web build's compiler cannot
  // capture those in the lambdas below.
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

}  // namespace engine
