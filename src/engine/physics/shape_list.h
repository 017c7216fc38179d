// The parts a collider is made of, in its object's local space, before the
// object's scale: what Collider::BuildShapes hands to the physics system.
#pragma once

#include <vector>

#include "platform/math.h"

namespace engine {

struct ShapePart {
  enum class Kind { Circle, Polygon, Edge };
  Kind kind = Kind::Circle;
  Vec2 center;               // circle
  float radius = 0;          // circle
  std::vector<Vec2> points;  // polygon (convex, at most 8) or edge (2)
};

class ShapeList {
 public:
  void Circle(Vec2 center, float radius) { parts_.push_back({ShapePart::Kind::Circle, center, radius, {}}); }
  void Box(Vec2 center, Vec2 size);
  // Any simple outline: split into convex pieces the physics accepts.
  void Polygon(const std::vector<Vec2>& outline);
  void Edge(Vec2 a, Vec2 b) { parts_.push_back({ShapePart::Kind::Edge, {}, 0, {a, b}}); }
  const std::vector<ShapePart>& Parts() const { return parts_; }

 private:
  std::vector<ShapePart> parts_;
};

// Splits a simple polygon (either winding) into convex pieces of at most 8
// vertices, counter-clockwise: the outline itself when it already is one,
// otherwise triangles by ear clipping. Degenerate input gives no pieces.
std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& outline);

}  // namespace engine
