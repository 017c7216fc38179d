#include "support.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "objects/bloque_formas.h"

namespace levels {

namespace {

// Resting things stand a skin apart (builder.h); a little more is allowed.
constexpr float kTouch = 0.03f;
// The least stretch two flat sides must share to hold one on the other.
constexpr float kShared = 0.02f;
// How far inside the stretch that holds it a centre must stand (or half
// that stretch, when it is narrower), so that it does not tip.
constexpr float kInside = 0.05f;
// Half a chain's width, and how far below a chain's foot a solid may reach
// and still count as standing in its way.
constexpr float kChainHalf = 0.12f;

std::string Str(float v) {
  std::ostringstream s;
  s << std::round(v * 100) / 100;
  return s.str();
}

struct Held {
  float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
  bool Any() const { return lo <= hi; }
  void Add(float a, float b) {
    lo = std::min(lo, a);
    hi = std::max(hi, b);
  }
};

// Where the ground touches a bottom.
void GroundUnder(const Surface& bottom, const Ground& ground, Held& held) {
  const int steps = bottom.Flat() ? std::max(2, static_cast<int>((bottom.x1 - bottom.x0) / 0.02f)) : 0;
  for (int i = 0; i <= steps; ++i) {
    const float x = steps ? bottom.x0 + (bottom.x1 - bottom.x0) * static_cast<float>(i) / static_cast<float>(steps)
                          : bottom.x0;
    const std::optional<float> y = ground.HeightAt(x);
    if (y && std::fabs(bottom.y - *y) <= kTouch) held.Add(x, x);
  }
}

// Where the solid `under` holds a bottom that rests on it.
void SolidUnder(const Surface& bottom, const Solid& under, Held& held) {
  // An enemy is no shelf: nothing stands on one.
  if (under.kind == Solid::Kind::kEnemy) return;
  const Surface top = Top(under.outline);
  if (bottom.y < top.y - kTouch / 3 || bottom.y > top.y + kTouch) return;
  // A free ball's crown and a free wedge's point roll and slide away.
  const bool holds = top.Flat() || under.locked || under.kind == Solid::Kind::kBalloon;
  if (!holds) return;
  const float lo = std::max(bottom.x0, top.x0), hi = std::min(bottom.x1, top.x1);
  const bool bothFlat = bottom.Flat() && top.Flat();
  if (hi - lo > (bothFlat ? kShared : -1e-3f)) held.Add(lo, hi);
}

Held HeldBy(std::size_t i, const std::vector<Solid>& solids, const Ground& ground) {
  const Surface bottom = Bottom(solids[i].outline);
  Held held;
  GroundUnder(bottom, ground, held);
  for (std::size_t j = 0; j < solids.size(); ++j)
    if (j != i) SolidUnder(bottom, solids[j], held);
  return held;
}

// "" when `held` holds the solid up; else why not.
std::string Unheld(const Solid& s, const Held& held) {
  if (!held.Any()) return "rests on nothing";
  const float c = s.outline.centre.x;
  const float inside = std::min(kInside, (held.hi - held.lo) / 2) - 1e-4f;
  if (c < held.lo + inside || c > held.hi - inside)
    return "stands off its support (its centre at x " + Str(c) + ", held only from x " + Str(held.lo) + " to " +
           Str(held.hi) + ")";
  return "";
}

std::string Chains(const Solid& s, const std::vector<Solid>& solids) {
  const Box b = s.outline.Bounds();
  const Vec2 centre = (b.min + b.max) / 2;
  for (Vec2 foot : AnclajesCadena(b.max.x - b.min.x, b.max.y - b.min.y)) {
    const float x = centre.x + foot.x;
    for (const Solid& o : solids) {
      if (&o == &s) continue;
      const Box ob = o.outline.Bounds();
      if (ob.min.x < x + kChainHalf && ob.max.x > x - kChainHalf && ob.max.y > b.max.y + 0.01f)
        return "hangs by a chain at x " + Str(x) + " that runs through " + o.name + " (" + o.what + ")";
    }
  }
  return "";
}

}  // namespace

std::string CheckSupport(Layout& level, const Ground& ground) {
  const std::vector<Solid> solids = SolidsOf(level);
  for (std::size_t i = 0; i < solids.size(); ++i) {
    const Solid& s = solids[i];
    if (s.kind == Solid::Kind::kBalloon) continue;
    const std::string problem = Unheld(s, HeldBy(i, solids, ground));
    if (!s.locked) {
      if (!problem.empty()) return s.where + ": " + s.name + " (" + s.what + ") " + problem;
      continue;
    }
    Block& block = level.blocks[s.index];
    block.hanging = !problem.empty();
    if (block.hanging)
      if (std::string chain = Chains(s, solids); !chain.empty())
        return s.where + ": " + s.name + " (" + s.what + ") " + chain;
  }
  return "";
}

}  // namespace levels
