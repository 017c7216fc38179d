#include "outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace levels {

namespace {

constexpr float kLevel = 1e-3f;  // corners this close in height share a flat side

Surface Extreme(const Outline& o, bool lowest) {
  if (o.circle) {
    const float y = lowest ? o.centre.y - o.radius : o.centre.y + o.radius;
    return {o.centre.x, o.centre.x, y};
  }
  float y = lowest ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
  for (Vec2 p : o.points) y = lowest ? std::min(y, p.y) : std::max(y, p.y);
  Surface s{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(), y};
  for (Vec2 p : o.points)
    if (std::fabs(p.y - y) <= kLevel) {
      s.x0 = std::min(s.x0, p.x);
      s.x1 = std::max(s.x1, p.x);
    }
  return s;
}

}  // namespace

Surface Bottom(const Outline& o) { return Extreme(o, true); }
Surface Top(const Outline& o) { return Extreme(o, false); }

}  // namespace levels
