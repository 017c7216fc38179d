#include "engine/render/terrain_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/sprite.h"

namespace engine {

TerrainProfileParams ProfileParamsOf(ShapeProfileRef profile) {
  TerrainProfileParams p;
  if (!profile) return p;
  const AssetDesc& desc = AssetRegistry::Get().Describe(profile);
  auto read = [&](const char* key, float fallback) {
    auto it = desc.params.find(key);
    return it == desc.params.end() ? fallback : it->second;
  };
  p.edgeHeight = read("edgeHeight", p.edgeHeight);
  p.edgeOffset = read("edgeOffset", p.edgeOffset);
  p.fillDepth = read("fillDepth", p.fillDepth);
  p.fillTile = read("fillTile", p.fillTile);
  // The fraction is dropped, so 2.9 gives 2, and the floor of 1 keeps at least one step per
  // segment.
  p.detail = std::max(1, static_cast<int>(read("detail", static_cast<float>(p.detail))));
  // Part 0 is the fill image, so edgeRepeat[0] belongs to part 1, matching how spriteIndex counts.
  // An image twice as wide as high repeats every 1.2 units at edge height 0.6.
  for (std::size_t i = 1; i < desc.parts.size(); ++i) {
    SpriteMetrics m = SpriteMetricsOf(AssetRegistry::Get().Sprite(desc.parts[i]));
    float aspect = m.size.y > 0 ? m.size.x / m.size.y : 1.f;
    p.edgeRepeat.push_back(p.edgeHeight * aspect);
  }
  return p;
}

Vec2 OutHandle(const SplinePoint& a) { return a.mode == TangentModes::kLinear ? Vec2{} : a.rightTangent.xy(); }

Vec2 InHandle(const SplinePoint& b) {
  switch (b.mode) {
    case TangentModes::kLinear: return {};
    // A continuous point mirrors its right tangent and ignores the left one: (1, 2) going out
    // gives (-1, -2) coming in.
    case TangentModes::kContinuous: return -b.rightTangent.xy();
    default: return b.leftTangent.xy();
  }
}

Vec2 EvaluateSegment(const SplinePoint& a, const SplinePoint& b, float t) {
  Vec2 p0 = a.position.xy(), p3 = b.position.xy();
  Vec2 p1 = p0 + OutHandle(a), p2 = p3 + InHandle(b);
  float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

SampledCurve SampleSpline(const Spline& spline, int detail) {
  SampledCurve out;
  const auto& pts = spline.Points();
  if (pts.empty()) return out;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const SplinePoint& a = pts[i];
    const SplinePoint& b = pts[i + 1];
    bool straight = OutHandle(a) == Vec2{} && InHandle(b) == Vec2{};
    int steps = straight ? 1 : std::max(1, detail);
    // Stops short of t = 1, since that point is the next segment's first sample and would appear
    // twice. Three points with two curved segments at detail 12 give 24 samples, plus the final
    // point added after the loops.
    for (int k = 0; k < steps; ++k) {
      out.points.push_back(EvaluateSegment(a, b, static_cast<float>(k) / static_cast<float>(steps)));
      out.segmentOf.push_back(static_cast<int>(i));
    }
  }
  out.points.push_back(pts.back().position.xy());
  out.segmentOf.push_back(static_cast<int>(pts.size()) - 1);
  return out;
}

TerrainGeometry BuildTerrainGeometry(const Spline& spline, const TerrainProfileParams& params) {
  TerrainGeometry g;
  SampledCurve curve = SampleSpline(spline, params.detail);
  g.curve = curve.points;
  const std::size_t n = curve.points.size();
  // An empty or single-point spline keeps its curve but gets no mesh, which the renderer
  // recognises by the empty fill.
  if (n < 2) return g;

  // Fill: a strip of quads between the curve and a floor below its lowest
  // point, the image tiled in world space so neighbouring pieces match.
  float lowest = curve.points[0].y;
  for (const Vec2& p : curve.points) lowest = std::min(lowest, p.y);
  float floorY = lowest - params.fillDepth;
  float tile = params.fillTile > 0 ? params.fillTile : 1.f;
  for (const Vec2& p : curve.points) {
    g.fill.push_back({p, p / tile});
    g.fill.push_back({{p.x, floorY}, Vec2{p.x, floorY} / tile});
  }
  for (std::uint32_t k = 0; k + 1 < n; ++k) {
    // Fill pairs are stored top first, the edge pairs further down bottom first, so the two index
    // patterns are not interchangeable.
    std::uint32_t t0 = 2 * k, b0 = t0 + 1, t1 = t0 + 2, b1 = t0 + 3;
    for (std::uint32_t i : {t0, b0, b1, t0, b1, t1}) g.fillIndices.push_back(i);
  }

  // Edge: a band across the curve, its normal turned to face up for a curve
  // authored either way, mitred at the samples, the image repeating along
  // the arc length.
  bool rightToLeft = curve.points.back().x < curve.points.front().x;
  // Going right, direction (1, 0) gives normal (0, 1). Going left it would give (0, -1), hence the
  // sign change, which is decided once from the two end points for the whole curve.
  auto normalOf = [&](Vec2 from, Vec2 to) {
    Vec2 d = (to - from).Normalized();
    Vec2 nrm{-d.y, d.x};
    return rightToLeft ? -nrm : nrm;
  };
  const auto& pts = spline.Points();
  auto spriteOfSample = [&](std::size_t k) {
    int seg = curve.segmentOf[k];
    // The last sample carries the index of the last point, where no segment starts, so it borrows
    // the segment before it.
    if (k + 1 == n && k > 0) seg = curve.segmentOf[k - 1];  // the last sample ends the last run
    return pts[static_cast<std::size_t>(seg)].spriteIndex;
  };
  float above = params.edgeHeight * params.edgeOffset;
  float below = params.edgeHeight - above;
  float arc = 0;
  for (std::size_t k = 0; k < n; ++k) {
    Vec2 p = curve.points[k];
    Vec2 nPrev = k > 0 ? normalOf(curve.points[k - 1], p) : Vec2{};
    Vec2 nNext = k + 1 < n ? normalOf(p, curve.points[k + 1]) : Vec2{};
    // An end sample has one neighbour and the other normal is zero, so the sum is that neighbour's
    // normal and the mitre is 1.
    Vec2 nrm = (nPrev + nNext).Normalized();
    // Mitre: keep the band's thickness at sharp bends, within reason.
    Vec2 side = k > 0 ? nPrev : nNext;
    float cosHalf = nrm.x * side.x + nrm.y * side.y;
    // For a right-angle bend cosHalf is about 0.71 and the band is stretched by about 1.41. The
    // limit holds the stretch to about 2.86, where a near reversal would otherwise throw the
    // corner far away.
    float mitre = cosHalf > 0.35f ? 1.f / cosHalf : 1.f / 0.35f;
    if (k > 0) arc += (p - curve.points[k - 1]).Length();
    int sprite = spriteOfSample(k);
    float repeat = sprite >= 0 && static_cast<std::size_t>(sprite) < params.edgeRepeat.size()
                       ? params.edgeRepeat[static_cast<std::size_t>(sprite)]
                       : params.edgeHeight;
    float u = repeat > 0 ? arc / repeat : arc;
    g.edge.push_back({p - nrm * (below * mitre), {u, 0}});
    g.edge.push_back({p + nrm * (above * mitre), {u, 1}});
  }
  // One run per stretch of segments that share an edge image; a run's last
  // quad ends at the first sample of the next run.
  for (std::uint32_t k = 0; k + 1 < n; ++k) {
    int sprite = pts[static_cast<std::size_t>(curve.segmentOf[k])].spriteIndex;
    // Compares with the latest run only, so images A, A, B, A make three runs and each run's
    // indices stay contiguous.
    if (g.edgeRuns.empty() || g.edgeRuns.back().spriteIndex != sprite) {
      TerrainEdgeRun run;
      run.spriteIndex = sprite;
      run.firstIndex = static_cast<std::uint32_t>(g.edgeIndices.size());
      g.edgeRuns.push_back(run);
    }
    std::uint32_t b0 = 2 * k, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
    for (std::uint32_t i : {b0, b1, t1, b0, t1, t0}) g.edgeIndices.push_back(i);
    g.edgeRuns.back().indexCount += 6;
  }
  return g;
}

}  // namespace engine
