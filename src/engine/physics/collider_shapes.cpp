// The geometry of each kind of collider, in its object's local space.
#include <algorithm>

#include "engine/physics/shape_list.h"
#include "platform/collider.h"

void CircleCollider::SetRadius(float radius) {
  radius_ = std::max(radius, 0.f);
  ShapeChanged();
}

void CircleCollider::BuildShapes(engine::ShapeList& out) const { out.Circle({0, 0}, radius_); }

void BoxCollider::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider::BuildShapes(engine::ShapeList& out) const { out.Box({0, 0}, size_); }

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider::BuildShapes(engine::ShapeList& out) const { out.Polygon(points_); }

void CapsuleCollider::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

// A box between two circles on the longer axis.
void CapsuleCollider::BuildShapes(engine::ShapeList& out) const {
  const float w = std::abs(size_.x), h = std::abs(size_.y);
  const float r = std::min(w, h) * 0.5f;
  const float reach = std::max(w, h) * 0.5f - r;  // centre to each end circle
  if (reach <= 0.0025f) {
    out.Circle({0, 0}, r);
    return;
  }
  const Vec2 axis = w > h ? Vec2{1, 0} : Vec2{0, 1};
  out.Circle(axis * reach, r);
  out.Circle(axis * -reach, r);
  out.Box({0, 0}, w > h ? Vec2{2 * reach, 2 * r} : Vec2{2 * r, 2 * reach});
}

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider::BuildShapes(engine::ShapeList& out) const {
  // Box2D aborts on segments shorter than 5 mm: merge such points.
  constexpr float kMerge = 0.005f;
  const Vec2* last = nullptr;
  for (const Vec2& p : points_) {
    if (last && (p - *last).Length() < kMerge) continue;
    if (last) out.Edge(*last, p);
    last = &p;
  }
}
