#include "builder.h"

#include <cmath>
#include <sstream>

namespace levels {

std::uint64_t Rng::Next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

float Rng::Range(float lo, float hi) {
  const double unit = static_cast<double>(Next() >> 11) / static_cast<double>(1ull << 53);
  return lo + static_cast<float>(unit) * (hi - lo);
}

int PlankType(const std::string& material) {
  if (material == "stone") return BlockType::kStonePlank;
  if (material == "glass") return BlockType::kGlassPlank;
  return BlockType::kWoodPlank;
}

int CubeType(const std::string& material) { return material == "ice" ? BlockType::kIceCube : BlockType::kWoodCube; }

float Builder::Claim(const Params& p, float x0, float x1) {
  std::ostringstream where;
  where << "the ground from x " << x0 << " to " << x1;
  for (const auto& [a, b] : footprints)
    if (x0 < b - 0.05f && a < x1 - 0.05f) p.Fail("x", where.str() + " is taken by another structure");
  std::optional<float> y = ground.FlatAt(x0, x1);
  if (!y) p.Fail("x", where.str() + " is not flat");
  footprints.emplace_back(x0, x1);
  return *y;
}

void Builder::PutBlock(int type, Vec2 centre, float rotation, bool locked) {
  level.blocks.push_back({centre, rotation, locked, type, false});
}

float Builder::PutPlank(const std::string& material, float x, float bottom, bool upright, bool locked) {
  const Vec2 size = BlockSize(PlankType(material));
  const float half = (upright ? size.x : size.y) / 2;
  PutBlock(PlankType(material), {x, bottom + kBoxRest + half}, upright ? 90.f : 0.f, locked);
  return bottom + kBoxRest + 2 * half;
}

float Builder::PutCube(const std::string& material, float x, float bottom, bool locked) {
  PutBlock(CubeType(material), {x, bottom + kBoxRest + 0.5f}, 0, locked);
  return bottom + kBoxRest + 1;
}

void Builder::PutEnemy(int type, float x, float bottom) {
  level.enemies.push_back({{x, bottom + kBoxRest + EnemySize(type).y / 2}, type});
}

void Builder::PutTank(float x, float bottom) { level.tanks.push_back({{x, bottom + kBoxRest + kTankSize.y / 2}, 0}); }

float Builder::CodeHeight(const std::string& code) {
  if (code == "s") return kBoxRest + EnemySize(EnemyType::kSmall).y;
  if (code == "m") return kBoxRest + EnemySize(EnemyType::kMedium).y;
  if (code == "l") return kBoxRest + EnemySize(EnemyType::kLarge).y;
  if (code == "t") return kBoxRest + kTankSize.y;
  if (code == "ball") return kBallRest + 1;
  if (code == "-") return 0;
  return kBoxRest + 1;  // a cube
}

float Builder::PutCode(const std::string& code, float x, float bottom, bool locked) {
  if (code == "s")
    PutEnemy(EnemyType::kSmall, x, bottom);
  else if (code == "m")
    PutEnemy(EnemyType::kMedium, x, bottom);
  else if (code == "l")
    PutEnemy(EnemyType::kLarge, x, bottom);
  else if (code == "t")
    PutTank(x, bottom);
  else if (code == "ball")
    PutBlock(BlockType::kStoneBall, {x, bottom + kBallRest + 0.5f}, 0, locked);
  else if (code != "-")
    PutCube(code, x, bottom, locked);
  return bottom + CodeHeight(code);
}

}  // namespace levels
