// The spline terrain: ground drawn along a spline of control points, filled
// below the curve with a tiled fill image and edged along the curve with a
// band of edge images.
//
// The spline: control points in the object's local space, each with a left
// and a right tangent handle (relative to the point), a tangent mode and a
// sprite index. Between two points the curve is a cubic Bezier from point a
// to point b with handles a + out(a) and b + in(b), where by mode:
//   0 linear      handles ignored: out = in = 0 (straight segments);
//   1 continuous  the curve is smooth through the point: out = right tangent,
//                 in = -right tangent (the left handle mirrors the right);
//   2 broken      out = right tangent, in = left tangent, set independently.
// The sprite index of a point picks the profile's edge image used from that
// point to the next.
//
// The profile (ShapeProfileRef; its description's `parts` are sprite names:
// parts[0] the fill, parts[1...] the edge images, edge index i = parts[1+i])
// and its parameters: "edgeHeight" (world units, default 0.6), "edgeOffset"
// (the fraction of the band above the curve, default 0.5), "fillDepth"
// (how far the fill reaches below the lowest point, default 40), "fillTile"
// (world units per repeat of the fill image, default 4) and "detail" (curve
// samples per segment, default 12).
//
// Changing points does not change what is drawn: RebuildGeometry() computes
// the fill triangles and the edge quads from the points and the profile, and
// the renderer keeps drawing the last geometry built (moved with its object).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/drawable.h"
#include "platform/math.h"

using TangentMode = int;
namespace TangentModes {
constexpr TangentMode kLinear = 0;
constexpr TangentMode kContinuous = 1;
constexpr TangentMode kBroken = 2;
}  // namespace TangentModes

struct SplinePoint {
  Vec3 position;
  Vec3 leftTangent;
  Vec3 rightTangent;
  TangentMode mode = TangentModes::kLinear;
  int spriteIndex = 0;
};

class Spline {
 public:
  void Clear() { points_.clear(); }
  int GetPointCount() const { return static_cast<int>(points_.size()); }
  // Inserts a point before `index` (index == count appends); the new point
  // is linear with zero tangents and sprite index 0. Out-of-range indices
  // are clamped to the ends.
  void InsertPointAt(int index, Vec3 position);
  void RemovePointAt(int index);
  // Setters and getters of point `index`; an index outside the points is
  // ignored by setters and reads a default point in getters.
  void SetPosition(int index, Vec3 p);
  void SetLeftTangent(int index, Vec3 t);
  void SetRightTangent(int index, Vec3 t);
  void SetTangentMode(int index, TangentMode mode);
  void SetSpriteIndex(int index, int sprite);
  Vec3 GetPosition(int index) const { return At(index).position; }
  Vec3 GetLeftTangent(int index) const { return At(index).leftTangent; }
  Vec3 GetRightTangent(int index) const { return At(index).rightTangent; }
  TangentMode GetTangentMode(int index) const { return At(index).mode; }
  int GetSpriteIndex(int index) const { return At(index).spriteIndex; }
  const std::vector<SplinePoint>& Points() const { return points_; }

 private:
  const SplinePoint& At(int index) const;
  SplinePoint* Mutable(int index);
  std::vector<SplinePoint> points_;
};

// Geometry in the terrain object's local space. The fill is a triangle list
// over `fill`; each edge run is a strip of quads (two triangles each) over
// `edge`, drawn with one edge image.
struct TerrainVertex {
  Vec2 position;
  Vec2 uv;  // image repeats: 0..1 is one copy of the image
};
struct TerrainEdgeRun {
  int spriteIndex = 0;
  std::uint32_t firstIndex = 0, indexCount = 0;
};
struct TerrainGeometry {
  std::vector<TerrainVertex> fill;
  std::vector<std::uint32_t> fillIndices;
  std::vector<TerrainVertex> edge;
  std::vector<std::uint32_t> edgeIndices;
  std::vector<TerrainEdgeRun> edgeRuns;
  std::vector<Vec2> curve;  // the sampled curve, left to right as authored
};

class TerrainRenderer : public Drawable {
 public:
  Spline& GetSpline() { return spline_; }
  const Spline& GetSpline() const { return spline_; }
  ShapeProfileRef Profile() const { return profile_; }
  void SetProfile(ShapeProfileRef profile) { profile_ = profile; }
  ColorF Color() const { return color_; }
  void SetColor(ColorF color) { color_ = color; }

  // Recomputes the geometry from the current points and profile.
  void RebuildGeometry();
  const TerrainGeometry& Geometry() const { return geometry_; }
  int RebuildCount() const { return rebuildCount_; }

 private:
  void AppendTo(engine::DrawList& list) override;

  Spline spline_;
  ShapeProfileRef profile_;
  ColorF color_{};
  void PlaceInWorld();

  TerrainGeometry geometry_;
  SpriteRef fillSprite_;  // resolved from the profile at rebuild
  std::vector<SpriteRef> edgeSprites_;
  int rebuildCount_ = 0;
  // The geometry's vertices in world space, kept from frame to frame until
  // the geometry is rebuilt or the object's transform changes.
  std::vector<Vec3> worldFill_, worldEdge_;
  Vec3 worldPosition_;
  int worldRebuild_ = -1;             // rebuildCount_ they were placed for
  std::uint64_t worldTransform_ = 0;  // the object's TransformVersion then
};
