#include "level/collider_outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct Span {
  float lo, hi;
};

Span Project(const ColliderOutline& o, Vec2 axis) {
  if (o.circle) {
    const float c = o.centre.x * axis.x + o.centre.y * axis.y;
    return {c - o.radius, c + o.radius};
  }
  Span s{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
  for (Vec2 p : o.points) {
    const float d = p.x * axis.x + p.y * axis.y;
    s.lo = std::min(s.lo, d);
    s.hi = std::max(s.hi, d);
  }
  return s;
}

void EdgeNormals(const ColliderOutline& o, std::vector<Vec2>& axes) {
  const std::size_t n = o.points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 e = o.points[(i + 1) % n] - o.points[i];
    axes.push_back(Vec2{e.y, -e.x}.Normalized());
  }
}

// For a circle against a polygon: the axis through the polygon's corner
// nearest the circle's centre.
void CornerAxis(const ColliderOutline& circle, const ColliderOutline& poly, std::vector<Vec2>& axes) {
  Vec2 nearest = poly.points.front();
  for (Vec2 p : poly.points)
    if ((p - circle.centre).SqrLength() < (nearest - circle.centre).SqrLength()) nearest = p;
  const Vec2 axis = (nearest - circle.centre).Normalized();
  if (axis.SqrLength() > 0) axes.push_back(axis);
}

}  // namespace

void OutlineBox::Add(const OutlineBox& o) {
  min = {std::min(min.x, o.min.x), std::min(min.y, o.min.y)};
  max = {std::max(max.x, o.max.x), std::max(max.y, o.max.y)};
}

OutlineBox ColliderOutline::Bounds() const {
  if (circle) return {centre - Vec2{radius, radius}, centre + Vec2{radius, radius}};
  OutlineBox b{points.front(), points.front()};
  for (Vec2 p : points) b.Add({p, p});
  return b;
}

ColliderOutline PolygonOutline(Vec2 centre, const std::vector<Vec2>& local, float rotation) {
  ColliderOutline o;
  const Rotation2 turn(rotation);
  Vec2 sum;
  for (Vec2 p : local) {
    Vec2 q = turn.Apply(p);
    // Right angles come out exact, so that corners that share a height
    // after a quarter turn still read as one flat side.
    q = {std::round(q.x * 1e4f) / 1e4f, std::round(q.y * 1e4f) / 1e4f};
    o.points.push_back(centre + q);
    sum += q;
  }
  o.centre = centre + sum / static_cast<float>(local.size());
  return o;
}

ColliderOutline BoxOutline(Vec2 centre, Vec2 size, float rotation) {
  const Vec2 h = size / 2;
  ColliderOutline o = PolygonOutline(centre, {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, rotation);
  o.centre = centre;
  return o;
}

ColliderOutline CircleOutline(Vec2 centre, float radius) {
  ColliderOutline o;
  o.circle = true;
  o.centre = centre;
  o.radius = radius;
  return o;
}

float OverlapDepth(const ColliderOutline& a, const ColliderOutline& b) {
  if (a.circle && b.circle) return std::max(0.f, a.radius + b.radius - (a.centre - b.centre).Length());
  std::vector<Vec2> axes;
  if (!a.circle) EdgeNormals(a, axes);
  if (!b.circle) EdgeNormals(b, axes);
  if (a.circle) CornerAxis(a, b, axes);
  if (b.circle) CornerAxis(b, a, axes);
  float least = std::numeric_limits<float>::max();
  for (Vec2 axis : axes) {
    const Span p = Project(a, axis), q = Project(b, axis);
    const float depth = std::min(p.hi, q.hi) - std::max(p.lo, q.lo);
    if (depth <= 0) return 0;
    least = std::min(least, depth);
  }
  return least;
}
