// Spline evaluation and the terrain mesh built from it (platform/terrain.h
// describes the curve, the tangent modes and the profile's parameters).
#pragma once

#include <vector>

#include "platform/terrain.h"

namespace engine {

struct TerrainProfileParams {
  float edgeHeight = 0.6f;
  float edgeOffset = 0.5f;
  float fillDepth = 40;
  float fillTile = 4;
  int detail = 12;
  // World length along the curve of one copy of each edge image (its
  // aspect times the edge height); missing entries use the edge height.
  std::vector<float> edgeRepeat;
};

// The profile's parameters as its description gives them.
TerrainProfileParams ProfileParamsOf(ShapeProfileRef profile);

// The Bezier handles leaving `a` and entering `b` (relative to the points).
Vec2 OutHandle(const SplinePoint& a);
Vec2 InHandle(const SplinePoint& b);
// The point at t (0..1) of the segment from a to b.
Vec2 EvaluateSegment(const SplinePoint& a, const SplinePoint& b, float t);

// The curve sampled: `detail` samples per curved segment, the two ends only
// for a straight one; `segmentOf[k]` is the segment sample k starts.
struct SampledCurve {
  std::vector<Vec2> points;
  std::vector<int> segmentOf;
};
SampledCurve SampleSpline(const Spline& spline, int detail);

TerrainGeometry BuildTerrainGeometry(const Spline& spline, const TerrainProfileParams& params);

}  // namespace engine
