#include "level_layout.h"

#include <algorithm>
#include <cmath>

namespace levels {

Vec2 BlockSize(int type) {
  switch (type) {
    case BlockType::kWoodPlank:
    case BlockType::kStonePlank:
    case BlockType::kGlassPlank: return {3, 0.4f};
    default: return {1, 1};
  }
}

Vec2 EnemySize(int type) {
  switch (type) {
    case EnemyType::kSmall: return {0.7f, 0.7f};
    case EnemyType::kMedium: return {1.0f, 0.95f};
    default: return {1.35f, 1.3f};
  }
}

void Box::Add(const Box& o) {
  min = {std::min(min.x, o.min.x), std::min(min.y, o.min.y)};
  max = {std::max(max.x, o.max.x), std::max(max.y, o.max.y)};
}

Box BoxAround(Vec2 centre, Vec2 size, float rotation) {
  const float r = rotation * 3.14159265f / 180.f;
  const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
  const Vec2 half{(size.x * c + size.y * s) / 2, (size.x * s + size.y * c) / 2};
  return {centre - half, centre + half};
}

std::vector<Solid> SolidsOf(const Layout& level) {
  std::vector<Solid> out;
  for (std::size_t i = 0; i < level.blocks.size(); ++i) {
    const Block& b = level.blocks[i];
    out.push_back({BoxAround(b.position, BlockSize(b.type), b.rotation), "block " + std::to_string(i)});
  }
  for (std::size_t i = 0; i < level.enemies.size(); ++i)
    out.push_back(
        {BoxAround(level.enemies[i].position, EnemySize(level.enemies[i].type)), "enemy " + std::to_string(i)});
  for (std::size_t i = 0; i < level.tanks.size(); ++i)
    out.push_back(
        {BoxAround(level.tanks[i].position, kTankSize, level.tanks[i].rotation), "tank " + std::to_string(i)});
  for (std::size_t i = 0; i < level.balloons.size(); ++i)
    out.push_back({BoxAround(level.balloons[i].position, kBalloonSize), "balloon " + std::to_string(i)});
  return out;
}

}  // namespace levels
