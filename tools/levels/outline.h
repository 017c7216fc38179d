// The outline of a solid as its collider has it (level/collider_outline.h,
// shared with the content loader, whose placement rule is the tool's:
// level/level_solids.h), and the flat or pointed surfaces an outline rests
// on and offers on top.
#pragma once

#include <vector>

#include "level/collider_outline.h"
#include "platform/math.h"

namespace levels {

using Box = OutlineBox;
using Outline = ColliderOutline;
using ::BoxOutline;
using ::CircleOutline;
using ::PolygonOutline;
inline float Overlap(const Outline& a, const Outline& b) { return OverlapDepth(a, b); }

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
