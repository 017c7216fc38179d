// The ground of one level: a flat run at the level's ground height across
// the whole play area, with hills and water pits, turned into terrain
// pieces (splines), their edge colliders and a height lookup for placing
// structures.
//
// Hills rise from the ground with smooth slopes to a flat top: a "ground"
// hill is part of the ground's own spline (no seam at all), a "rock" one too
// with the profile's rock edge on its slopes, and a "dune" is a piece of its
// own, in the map's hill profile, drawn behind the ground so that the
// ground's edge runs across its foot and no side of its fill shows. A pit
// cuts the ground: its cliffs drop to the water line, where a water piece
// (drawn over what sinks, with no collider) fills the gap, and the match's
// water strip lies under it.
//
// Every spline point has horizontal handles a third of its neighbouring
// segments long, so each slope leaves and meets the flat smoothly and never
// overshoots; flat segments stay straight.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level_layout.h"

namespace levels {

// The lowest ground of every level: the match lays its water strip below
// it, and a pit's water piece is drawn at it.
inline constexpr float kWaterLine = -9;
// How far the ground runs on either side.
inline constexpr float kGroundLeft = -40, kGroundRight = 70;

struct GroundLook {
  std::string profile;      // the ground's profile
  int rockEdge = -1;        // the profile's edge index for rock slopes and cliffs (-1: none)
  std::string duneProfile;  // the map's hill profile ("" : dunes refused)
  std::string waterProfile;
};

class Ground {
 public:
  Ground(float height, GroundLook look) : height_(height), look_(std::move(look)) {}

  enum class HillLook { kGround, kRock, kDune };
  // A hill whose flat top of `topWidth` at `height` above the ground is
  // centred on x, with slopes `slope` wide. Returns "" or what is wrong.
  std::string AddHill(float x, float topWidth, float height, float slope, HillLook look);
  std::string AddPit(float x, float width);

  // Lays the pieces and colliders into `level`; call once, after the
  // features.
  void Build(Layout& level);

  float Height() const { return height_; }
  // The ground's height at x (the highest solid curve there); none over a
  // pit.
  std::optional<float> HeightAt(float x) const;
  // The height of a flat stretch from x0 to x1, or none if it is not flat
  // (within a centimetre) or crosses a pit.
  std::optional<float> FlatAt(float x0, float x1) const;
  // Whether x lies over a pit's gap.
  bool OverPit(float x) const;

 private:
  struct Feature {
    float left, right;  // the whole footprint, slopes included
    float x, top, height, slope;
    bool pit;
    HillLook look;
  };
  std::string Fits(const Feature& f) const;

  float height_;
  GroundLook look_;
  std::vector<Feature> features_;
  std::vector<std::vector<Vec2>> curves_;  // every solid piece's curve, left to right
};

}  // namespace levels
