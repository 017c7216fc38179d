// The placing helpers that the structures share: blocks by material,
// things set on a surface by a short code, footprints on the ground, and
// the level's seeded random numbers.
//
// Everything is placed where it comes to rest on what carries it, so that a
// level stands still until a shot (the level check proves it). The physics
// keeps a thin skin round every box and edge: a box comes to rest kBoxRest
// above the surface under it, a ball kBallRest. Each Put takes the surface
// it stands on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ground.h"
#include "level_book.h"
#include "level_layout.h"

namespace levels {

// A small deterministic generator (splitmix64): the same seed gives the same
// level on every machine and compiler.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  // Uniform in [lo, hi).
  float Range(float lo, float hi);
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

// Materials and the codes of what can be set on a surface.
inline const std::vector<std::string> kPlankMaterials{"wood", "stone", "glass"};
inline const std::vector<std::string> kCubeMaterials{"wood", "ice"};
// s, m, l: an enemy; t: a tank; ball: a stone ball; wood, ice: a cube; -: nothing.
inline const std::vector<std::string> kTopCodes{"s", "m", "l", "t", "ball", "wood", "ice", "-"};

int PlankType(const std::string& material);
int CubeType(const std::string& material);

inline constexpr float kBoxRest = 0.015f, kBallRest = 0.005f;

class Builder {
 public:
  Builder(Layout& level, Ground& ground, std::uint64_t seed) : level(level), ground(ground), rng(seed) {}

  // The flat ground under [x0, x1], claimed for one structure: refused when
  // it is not flat, crosses a pit or overlaps another structure's footprint.
  float Claim(const Params& p, float x0, float x1);

  void PutBlock(int type, Vec2 centre, float rotation, bool locked);
  // A plank lying flat or standing on end on the surface `bottom`; returns
  // its top.
  float PutPlank(const std::string& material, float x, float bottom, bool upright, bool locked);
  float PutCube(const std::string& material, float x, float bottom, bool locked);
  void PutEnemy(int type, float x, float bottom);
  void PutTank(float x, float bottom);
  // The thing a code names, standing on `bottom` at x; returns its top (the
  // bottom for "-").
  float PutCode(const std::string& code, float x, float bottom, bool locked);
  // The height a code's thing takes, its resting gap included.
  static float CodeHeight(const std::string& code);

  Layout& level;
  Ground& ground;
  Rng rng;
  std::vector<std::pair<float, float>> footprints;  // claimed stretches of ground
};

}  // namespace levels
