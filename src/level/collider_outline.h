// The outline of a collider in the world: a convex polygon (a box, the
// wedge, any convex shape, turned by its rotation) or a circle, in world
// units; its bounds; and how deep two outlines overlap. The level's
// placement rule measures with it (level/level_solids.h), for the content
// loader and the level tool alike, so that one rule decides for every
// collider shape.
#pragma once

#include <vector>

#include "platform/math.h"

// An axis-aligned box.
struct OutlineBox {
  Vec2 min, max;
  bool Overlaps(const OutlineBox& o, float slack) const {
    return min.x < o.max.x - slack && o.min.x < max.x - slack && min.y < o.max.y - slack && o.min.y < max.y - slack;
  }
  void Add(const OutlineBox& o);
};

struct ColliderOutline {
  bool circle = false;
  Vec2 centre;               // the circle's centre; the polygon's centroid
  float radius = 0;          // circles only
  std::vector<Vec2> points;  // polygons only, counter-clockwise

  OutlineBox Bounds() const;
};

ColliderOutline BoxOutline(Vec2 centre, Vec2 size, float rotation);
ColliderOutline CircleOutline(Vec2 centre, float radius);
// A polygon given about its centre, turned by `rotation` and moved there.
ColliderOutline PolygonOutline(Vec2 centre, const std::vector<Vec2>& local, float rotation);

// How deep a and b overlap: the least distance one must move to part them
// (0 when they are apart or only touch).
float OverlapDepth(const ColliderOutline& a, const ColliderOutline& b);
