// The colliders' side of the physics system: attaching colliders to bodies
// and turning their shapes into fixtures.
#include <algorithm>
#include <cmath>

#include "engine/physics/physics_helpers.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/shape_list.h"

namespace engine {

namespace {

constexpr float kMinEdge = 0.005f;

// One part of a collider in body space, ready to become a fixture.
struct BuiltShape {
  b2Shape::Type type = b2Shape::e_circle;
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2EdgeShape edge;
  const b2Shape& Get() const {
    return type == b2Shape::e_circle    ? static_cast<const b2Shape&>(circle)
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
  ++filterVersion_;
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
  ++filterVersion_;
  triggerCaches_.erase(c.Id());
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
  ++c.body_->shapeVersion;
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

  ++pb.shapeVersion;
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

}  // namespace engine
