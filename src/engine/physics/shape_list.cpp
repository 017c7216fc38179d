#include "engine/physics/shape_list.h"

#include <cmath>

namespace engine {

namespace {

// Twice the signed area of triangle abc, positive when c lies left of the line from a to b: (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float SignedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2& u = p[i];
    const Vec2& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

// Drops repeated points (closer than the physics' weld distance) and points
// on a straight line through their neighbours.
std::vector<Vec2> Cleaned(std::vector<Vec2> p) {
  constexpr float kWeld = 0.005f;
  bool changed = true;
  while (changed && p.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      const Vec2& prev = p[(i + p.size() - 1) % p.size()];
      const Vec2& next = p[(i + 1) % p.size()];
      if ((p[i] - next).Length() < kWeld || std::fabs(Cross(prev, p[i], next)) < 1e-7f) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        // Erasing shifts the indices and gives the neighbours new neighbours, so the scan starts
        // over. It ends when a pass removes nothing or fewer than 3 points remain.
        break;
      }
    }
  }
  return p;
}

bool IsConvex(const std::vector<Vec2>& p) {
  for (std::size_t i = 0; i < p.size(); ++i)
    if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) <= 0) return false;
  return true;
}

bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 q) {
  // The border counts as inside, so a vertex merely touching a candidate ear blocks it.
  return Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0;
}

}  // namespace

std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& outline) {
  std::vector<Vec2> p = Cleaned(outline);
  std::vector<std::vector<Vec2>> pieces;
  if (p.size() < 3) return pieces;
  float area = SignedArea(p);
  if (std::fabs(area) < 1e-4f) return pieces;
  if (area < 0) std::vector<Vec2>(p.rbegin(), p.rend()).swap(p);
  if (p.size() <= 8 && IsConvex(p)) {
    pieces.push_back(p);
    return pieces;
  }
  // Ear clipping: cut off a convex corner that holds no other vertex, until a
  // triangle is left. A self-crossing outline may run out of ears; what was
  // cut so far is kept.
  while (p.size() > 3) {
    bool cut = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
      Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
      if (Cross(a, b, c) <= 1e-7f) continue;
      bool empty = true;
      for (const Vec2& q : p)
        if (!(q == a) && !(q == b) && !(q == c) && InsideTriangle(a, b, c, q)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      if (std::fabs(Cross(a, b, c)) * 0.5f >= 1e-5f) pieces.push_back({a, b, c});
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      cut = true;
      break;
    }
    if (!cut) return pieces;
  }
  if (std::fabs(SignedArea(p)) >= 1e-5f) pieces.push_back(p);
  return pieces;
}

void ShapeList::Box(Vec2 center, Vec2 size) {
  float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  parts_.push_back({ShapePart::Kind::Polygon,
                    {},
                    0,
                    {{center.x - hx, center.y - hy},
                     {center.x + hx, center.y - hy},
                     {center.x + hx, center.y + hy},
                     {center.x - hx, center.y + hy}}});
}

void ShapeList::Polygon(const std::vector<Vec2>& outline) {
  for (auto& piece : ConvexPieces(outline)) parts_.push_back({ShapePart::Kind::Polygon, {}, 0, std::move(piece)});
}

}  // namespace engine
