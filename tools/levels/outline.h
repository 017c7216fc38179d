// The outline of a solid as its collider has it: a convex polygon (a box or
// the wedge, turned by the rotation) or a circle, in world units; how deep
// two outlines overlap; and the flat or pointed surfaces an outline rests
// on and offers on top.
#pragma once

#include <vector>

#include "platform/math.h"

namespace levels {

// An axis-aligned box.
struct Box {
  Vec2 min, max;
  bool Overlaps(const Box& o, float slack) const {
    return min.x < o.max.x - slack && o.min.x < max.x - slack && min.y < o.max.y - slack && o.min.y < max.y - slack;
  }
  void Add(const Box& o);
};

struct Outline {
  bool circle = false;
  Vec2 centre;               // the circle's centre; the polygon's centroid
  float radius = 0;          // circles only
  std::vector<Vec2> points;  // polygons only, counter-clockwise

  Box Bounds() const;
};

Outline BoxOutline(Vec2 centre, Vec2 size, float rotation);
Outline CircleOutline(Vec2 centre, float radius);
// A polygon given about its centre, turned by `rotation` and moved there.
Outline PolygonOutline(Vec2 centre, const std::vector<Vec2>& local, float rotation);

// How deep a and b overlap: the least distance one must move to part them
// (0 when they are apart or only touch).
float Overlap(const Outline& a, const Outline& b);

// A surface of an outline, level and facing down (its bottom) or up (its
// top): a flat stretch from x0 to x1 at y, or a single point (x0 == x1),
// the lowest or highest point of a circle or of a corner.
struct Surface {
  float x0 = 0, x1 = 0, y = 0;
  bool Flat() const { return x1 - x0 > 1e-3f; }
};
Surface Bottom(const Outline& o);
Surface Top(const Outline& o);

}  // namespace levels
