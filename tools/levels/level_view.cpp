#include "level_view.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "level/level_solids.h"

namespace levels {

namespace {

constexpr float kScreen16x10 = 1.6f;  // visible width over height
constexpr float kSideMargin = 0.8f;
// The score display and the HUD take the top of the screen.
constexpr float kTopMargin = 2.6f;
// Room kept free around the slingshot for the pull and the launch.
constexpr float kSlingshotLeft = 4.5f, kSlingshotRight = 4.5f, kSlingshotHeight = 8;

std::string Str(float v) {
  std::ostringstream s;
  s << std::round(v * 100) / 100;
  return s.str();
}

}  // namespace

Box StartView(float fov) {
  // Half the view's height is 10 times the tangent of half the angle, so it grows faster than the
  // angle does. At 100 degrees half is 11.92 and y is -3: the view runs from -14.92 to 8.92 in y
  // and from -13.07 to 25.07 in x. At 112 degrees the centre is at y 0.
  const float half = 10 * std::tan(fov / 2 * 3.14159265f / 180);
  const float y = (fov - 112) * 0.25f;
  return {{kStartX - kScreen16x10 * half, y - half}, {kStartX + kScreen16x10 * half, y + half}};
}

Box Structures(const Layout& level) {
  Box all{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
          {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (const Solid& s : SolidsOf(level)) all.Add(s.outline.Bounds());
  for (const Candy& c : level.candies) all.Add(BoxAround(c.position, kCandySize));
  return all;
}

std::string FitView(Layout& level, std::optional<float> fov, std::optional<float> maxX) {
  const Box need = Structures(level);
  auto fits = [&](float f) {
    const Box v = StartView(f);
    return need.min.x >= v.min.x + kSideMargin && need.max.x <= v.max.x - kSideMargin &&
           need.max.y <= v.max.y - kTopMargin;
  };
  if (fov) {
    level.sizeCamera = *fov;
  } else {
    float f = kLeastFov;
    while (f <= kMostFov && !fits(f)) f += 1;
    // Two degrees of air, within the player's zoom range.
    level.sizeCamera = std::min(kMostFov, std::max(f + 2, kLeastFov + 2));
  }
  if (!fits(level.sizeCamera)) {
    const Box v = StartView(level.sizeCamera);
    return "the structures (x " + Str(need.min.x) + " to " + Str(need.max.x) + ", up to y " + Str(need.max.y) +
           ") do not fit the start view at field of view " + Str(level.sizeCamera) + " (x " +
           Str(v.min.x + kSideMargin) + " to " + Str(v.max.x - kSideMargin) + ", up to y " + Str(v.max.y - kTopMargin) +
           " on a 16:10 screen)";
  }
  const float reach = StartView(level.sizeCamera).max.x - kStartX;
  level.maxX = maxX ? *maxX : std::max(10.f, std::ceil(need.max.x + 3 - reach));
  if (level.maxX < kStartX) return "maxX " + Str(level.maxX) + " is left of the start view's x 6";
  return "";
}

std::string CheckPlacement(const Layout& level, const Ground& ground) {
  if (level.enemies.empty()) return "no enemy";
  if (level.candies.empty() || level.candies.size() > 3)
    return std::to_string(level.candies.size()) + " candies (a level has one to three)";
  const std::vector<Solid> solids = SolidsOf(level);
  // A centimetre of slack: things that rest on each other share an edge.
  constexpr float kSlack = kOverlapSlack;
  for (std::size_t i = 0; i < solids.size(); ++i) {
    // The content loader's rule (level/level_solids.h), so that it never
    // refuses a level the tool built.
    for (std::size_t j = i + 1; j < solids.size(); ++j)
      if (OutlinesOverlap(solids[i].outline, solids[j].outline))
        return solids[i].name + " (" + solids[i].what + ") overlaps " + solids[j].name + " (" + solids[j].what + ")";
    const Box b = solids[i].outline.Bounds();
    if (b.min.x < kGroundLeft + 2 || b.max.x > kGroundRight - 2)
      return solids[i].name + " stands past the ground's ends";
    const Surface bottom = Bottom(solids[i].outline);
    for (float x : {bottom.x0 + std::min(0.05f, (bottom.x1 - bottom.x0) / 2), (bottom.x0 + bottom.x1) / 2,
                    bottom.x1 - std::min(0.05f, (bottom.x1 - bottom.x0) / 2)}) {
      std::optional<float> y = ground.HeightAt(x);
      if (y && bottom.y < *y - kSlack) return solids[i].name + " (" + solids[i].what + ") is sunk into the ground";
    }
    if (b.max.x > level.honda.x - kSlingshotLeft && b.min.x < level.honda.x + kSlingshotRight &&
        b.min.y < level.honda.y + kSlingshotHeight)
      return solids[i].name + " stands in the slingshot's way";
  }
  for (std::size_t c = 0; c < level.candies.size(); ++c) {
    const Outline candy = BoxOutline(level.candies[c].position, kCandySize, 0);
    for (const Solid& s : solids)
      if (Overlap(candy, s.outline) > 0) return "candy " + std::to_string(c) + " touches " + s.name;
    std::optional<float> y = ground.HeightAt(level.candies[c].position.x);
    if (y && candy.Bounds().min.y < *y) return "candy " + std::to_string(c) + " is in the ground";
  }
  return "";
}

}  // namespace levels
