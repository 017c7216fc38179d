#include "ground.h"

#include <algorithm>
#include <cmath>

#include "engine/render/terrain_geometry.h"
#include "platform/terrain.h"

namespace levels {

namespace {

// Curve samples per curved segment, as the profiles draw them: the collider
// then lies exactly on the drawn line.
constexpr int kCurveDetail = 12;
// Box2D refuses shorter collider edges.
constexpr float kShortestEdge = 0.01f;
// A pit's cliff top rounds over this far.
constexpr float kLip = 0.5f;
constexpr int kWaterOrder = 9;  // over the level objects: what sinks is gone
constexpr int kDuneOrder = -1;  // behind the ground

struct Point {
  Vec2 p;
  int sprite = 0;
  // Explicit handles; unset ones are worked out from the neighbours.
  std::optional<Vec2> left, right;
};

// Horizontal handles a third of each neighbouring segment, none along a
// flat or vertical segment, so that slopes meet the flat smoothly.
TerrainPiece PieceOf(const std::vector<Point>& pts, const std::string& profile, int order, bool solid) {
  TerrainPiece piece{profile, order, {}, solid};
  for (std::size_t i = 0; i < pts.size(); ++i) {
    auto handle = [&](std::size_t j, float sign) {
      const Vec2 d = pts[j].p - pts[i].p;
      // The difference test gives flat and vertical neighbours a zero handle. For a rise from (0,
      // 0) to (3, 2), the lower point gets a right handle of (1, 0) and the upper one a left
      // handle of (-1, 0).
      if (std::fabs(d.y) < 1e-4f || std::fabs(d.x) < 1e-4f) return Vec2{};
      return Vec2{sign * std::fabs(d.x) / 3, 0};
    };
    ShapePoint s;
    s.position = pts[i].p;
    s.sprite = pts[i].sprite;
    s.leftTangent = pts[i].left ? *pts[i].left : (i > 0 ? handle(i - 1, -1) : Vec2{});
    s.rightTangent = pts[i].right ? *pts[i].right : (i + 1 < pts.size() ? handle(i + 1, 1) : Vec2{});
    // A point with no handle on either side stays a plain corner.
    const bool curved = s.leftTangent != Vec2{} || s.rightTangent != Vec2{};
    s.mode = curved ? TangentModes::kBroken : TangentModes::kLinear;
    piece.points.push_back(s);
  }
  return piece;
}

// Samples the piece as a spline and drops a point that lies too close to the last one kept, so the
// result can serve as a collider edge.
std::vector<Vec2> CurveOf(const TerrainPiece& piece) {
  Spline spline;
  for (const ShapePoint& s : piece.points) {
    const int i = spline.GetPointCount();
    spline.InsertPointAt(i, {s.position.x, s.position.y, 0});
    spline.SetTangentMode(i, s.mode);
    spline.SetLeftTangent(i, {s.leftTangent.x, s.leftTangent.y, 0});
    spline.SetRightTangent(i, {s.rightTangent.x, s.rightTangent.y, 0});
  }
  std::vector<Vec2> out;
  for (Vec2 p : engine::SampleSpline(spline, kCurveDetail).points)
    if (out.empty() || (p - out.back()).Length() >= kShortestEdge) out.push_back(p);
  return out;
}

}  // namespace

std::string Ground::Fits(const Feature& f) const {
  if (f.left < kGroundLeft + 5 || f.right > kGroundRight - 5) return "reaches past the ground's ends";
  // Features must stand at least 0.5 apart: after one that ends at 10, the next may begin at 10.5.
  for (const Feature& o : features_)
    if (f.left < o.right + 0.5f && o.left < f.right + 0.5f) return "overlaps another hill or pit";
  return "";
}

std::string Ground::AddHill(float x, float topWidth, float height, float slope, HillLook look) {
  if (look == HillLook::kRock && look_.rockEdge < 0) return "this map's ground has no rock edge";
  if (look == HillLook::kDune && look_.duneProfile.empty()) return "this map has no dune profile";
  // topWidth is the level part and slope the run of one side. With x 20, topWidth 4 and slope 3,
  // the hill spans 15 to 25 and its top 18 to 22.
  Feature f{x - topWidth / 2 - slope, x + topWidth / 2 + slope, x, height_ + height, height, slope, false, look};
  std::string problem = Fits(f);
  if (problem.empty()) features_.push_back(f);
  return problem;
}

std::string Ground::AddPit(float x, float width) {
  if (height_ - kLip < kWaterLine + 1) return "the ground must stand at least 1.5 above the water line for a pit";
  // For a pit the height field carries the width between the walls, and Build and OverPit read it
  // that way. The span includes the rounded lips on both sides.
  Feature f{x - width / 2 - kLip, x + width / 2 + kLip, x, kWaterLine, width, 0, true, HillLook::kGround};
  std::string problem = Fits(f);
  if (problem.empty()) features_.push_back(f);
  return problem;
}

void Ground::Build(Layout& level) {
  std::sort(features_.begin(), features_.end(), [](const Feature& a, const Feature& b) { return a.left < b.left; });
  const int rock = std::max(look_.rockEdge, 0);
  std::vector<TerrainPiece> pieces;
  std::vector<Point> run{{{kGroundLeft, height_}}};
  for (const Feature& f : features_) {
    if (f.pit) {
      const float l = f.x - f.height / 2, r = f.x + f.height / 2;
      const float round = kLip * 0.55f;
      run.push_back({{l - kLip, height_}, 0, std::nullopt, Vec2{round, 0}});
      run.push_back({{l, height_ - kLip}, rock, Vec2{0, round}, Vec2{}});
      run.push_back({{l, kWaterLine}, rock});
      pieces.push_back(PieceOf(run, look_.profile, 0, true));
      run = {{{r, kWaterLine}, rock},
             {{r, height_ - kLip}, 0, Vec2{}, Vec2{0, round}},
             {{r + kLip, height_}, 0, Vec2{-round, 0}, std::nullopt}};
      pieces.push_back(PieceOf({{{l, kWaterLine}}, {{r, kWaterLine}}}, look_.waterProfile, kWaterOrder, false));
      continue;
    }
    const float tl = f.x - (f.right - f.left) / 2 + f.slope, tr = f.x + (f.right - f.left) / 2 - f.slope;
    if (f.look == HillLook::kDune) {
      // The dune's feet sink below the ground so that its curve comes out
      // from behind the ground's edge.
      const float foot = height_ - 1.0f;
      pieces.push_back(PieceOf({{{f.left, foot}}, {{tl, f.top}}, {{tr, f.top}}, {{f.right, foot}}}, look_.duneProfile,
                               kDuneOrder, true));
      continue;
    }
    const int slope = f.look == HillLook::kRock ? rock : 0;
    run.push_back({{f.left, height_}, slope});
    run.push_back({{tl, f.top}, 0});
    run.push_back({{tr, f.top}, slope});
    run.push_back({{f.right, height_}, 0});
  }
  run.push_back({{kGroundRight, height_}});
  pieces.push_back(PieceOf(run, look_.profile, 0, true));

  // Dunes first, so that the ground's pieces draw over them in file order
  // too.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const TerrainPiece& a, const TerrainPiece& b) { return a.sortingOrder < b.sortingOrder; });
  for (TerrainPiece& piece : pieces) {
    if (piece.solid) {
      std::vector<Vec2> curve = CurveOf(piece);
      curves_.push_back(curve);
      std::reverse(curve.begin(), curve.end());  // right to left: solid from above
      level.edges.push_back(std::move(curve));
    }
    level.terrain.push_back(std::move(piece));
  }
}

std::optional<float> Ground::HeightAt(float x) const {
  std::optional<float> best;
  for (const std::vector<Vec2>& c : curves_)
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
      const Vec2 a = c[i], b = c[i + 1];
      // Skips near-vertical steps, where the division below would break down, and segments that do
      // not span x.
      if (b.x - a.x < 1e-4f || x < a.x || x > b.x) continue;
      const float y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
      // Where a dune and the ground overlap, the higher one counts, so a dune's buried feet do not
      // matter. Between a pit's walls nothing matches and the result stays empty.
      best = best ? std::max(*best, y) : y;
    }
  return best;
}

// The ground is straight between samples, so testing both ends and the samples in between is
// enough. A stretch across a pit fails because the lip's samples lie lower than the flat.
std::optional<float> Ground::FlatAt(float x0, float x1) const {
  std::optional<float> y0 = HeightAt(x0);
  if (!y0) return std::nullopt;
  std::vector<float> xs{x1};
  for (const std::vector<Vec2>& c : curves_)
    for (Vec2 p : c)
      if (p.x > x0 && p.x < x1) xs.push_back(p.x);
  for (float x : xs) {
    std::optional<float> y = HeightAt(x);
    // Allows 0.01 of difference from the height at the left end.
    if (!y || std::fabs(*y - *y0) > 0.01f) return std::nullopt;
  }
  return y0;
}

// Counts the open water between the walls and not the rounded lips. It reads the recorded
// features, so it does not depend on Build.
bool Ground::OverPit(float x) const {
  for (const Feature& f : features_)
    if (f.pit && x > f.x - f.height / 2 && x < f.x + f.height / 2) return true;
  return false;
}

}  // namespace levels
