// The placing helpers that the structures share: blocks by type, things set
// on a surface by a short code, footprints on the ground, the surface under
// a stretch (for pieces dropped onto what is already there), and the
// level's seeded random numbers.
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

// Materials of the structures' planks and cubes.
inline const std::vector<std::string> kPlankMaterials{"wood", "stone", "glass"};
inline const std::vector<std::string> kCubeMaterials{"wood", "ice", "stone"};
// Plank lengths: "short" 1.5, "plank" 3, "long" 4.5.
inline const std::vector<std::string> kPlankShapes{"short", "plank", "long"};

// What can be set on a surface, by code: s, m, l an enemy; t a tank; any
// block type's name (block_types.h); "ball", "wood", "ice" the stone ball,
// the wood and the ice cube; - nothing.
const std::vector<std::string>& TopCodes();

// The type of a plank or a cube of a material; throws on a material the
// shape has not.
int PlankType(const std::string& material, const std::string& shape = "plank");
int CubeType(const std::string& material, bool small = false);

inline constexpr float kBoxRest = 0.015f, kBallRest = 0.005f;

class Builder {
 public:
  Builder(Layout& level, Ground& ground, std::uint64_t seed) : level(level), ground(ground), rng(seed) {}

  // The piece being built: its line names what it places in messages.
  void Begin(const Params& p) { where = p.Where(); }

  // The flat ground under [x0, x1], claimed for one structure: refused when
  // it is not flat, crosses a pit or overlaps another structure's footprint.
  float Claim(const Params& p, float x0, float x1);
  // The highest surface under [x0, x1]: the top of any solid whose box
  // reaches over the stretch, or the ground (which must then be flat there).
  // Refused when neither is there, and when the highest is an enemy.
  float SurfaceUnder(const Params& p, const std::string& key, float x0, float x1) const;

  void PutBlock(int type, Vec2 centre, float rotation, bool locked);
  // A block of `type` turned by `rotation` (a multiple of 90) with its
  // bottom on `bottom` at x; returns its top.
  float Put(int type, float x, float bottom, float rotation, bool locked);
  // A plank lying flat or standing on end on the surface `bottom`; returns
  // its top.
  float PutPlank(const std::string& material, float x, float bottom, bool upright, bool locked,
                 const std::string& shape = "plank");
  float PutCube(const std::string& material, float x, float bottom, bool locked);
  void PutEnemy(int type, float x, float bottom);
  void PutTank(float x, float bottom);
  // The thing a code names, standing on `bottom` at x; returns its top (the
  // bottom for "-").
  float PutCode(const std::string& code, float x, float bottom, bool locked);
  // The height a code's thing takes, its resting gap included; its width.
  static float CodeHeight(const std::string& code);
  static float CodeWidth(const std::string& code);
  // A block's box as it stands turned by `rotation`.
  static Vec2 Extent(int type, float rotation);

  Layout& level;
  Ground& ground;
  Rng rng;
  std::vector<std::pair<float, float>> footprints;  // claimed stretches of ground
  std::string where;
};

}  // namespace levels
