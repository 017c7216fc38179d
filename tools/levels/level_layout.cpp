#include "level_layout.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "objects/bloque_formas.h"

namespace levels {

namespace {

std::string At(const std::string& what, Vec2 p) {
  std::ostringstream s;
  s << what << " at " << std::round(p.x * 100) / 100 << ", " << std::round(p.y * 100) / 100;
  return s.str();
}

}  // namespace

Vec2 EnemySize(int type) {
  switch (type) {
    case EnemyType::kSmall: return {0.7f, 0.7f};
    case EnemyType::kMedium: return {1.0f, 0.95f};
    default: return {1.35f, 1.3f};
  }
}

// The absolute values keep the half size positive at any angle. A 3 by 0.4 plank turned 90 degrees
// gets half (0.2, 1.5), a box 0.4 wide and 3 tall; at 45 degrees both sides are about 2.4.
Box BoxAround(Vec2 centre, Vec2 size, float rotation) {
  const float r = rotation * 3.14159265f / 180.f;
  const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
  const Vec2 half{(size.x * c + size.y * s) / 2, (size.x * s + size.y * c) / 2};
  return {centre - half, centre + half};
}

Outline BlockOutline(const Block& b) {
  const BlockKind& k = KindOf(b.type);
  switch (k.collider) {
    case Collider::kCircle: return CircleOutline(b.position, k.size.x / 2);
    case Collider::kWedge: return PolygonOutline(b.position, PuntosCuna(), b.rotation);
    case Collider::kBox: break;
  }
  return BoxOutline(b.position, k.size, b.rotation);
}

std::vector<Solid> SolidsOf(const Layout& level) {
  using enum Solid::Kind;
  std::vector<Solid> out;
  for (std::size_t i = 0; i < level.blocks.size(); ++i) {
    const Block& b = level.blocks[i];
    out.push_back({BlockOutline(b), kBlock, i, b.locked, "block " + std::to_string(i),
                   At(KindOf(b.type).name, b.position), b.where});
  }
  static const char* const kEnemyNames[] = {"small enemy", "medium enemy", "large enemy"};
  for (std::size_t i = 0; i < level.enemies.size(); ++i) {
    const Enemy& e = level.enemies[i];
    out.push_back({BoxOutline(e.position, EnemySize(e.type), 0), kEnemy, i, false, "enemy " + std::to_string(i),
                   At(kEnemyNames[std::clamp(e.type, 0, 2)], e.position), e.where});
  }
  for (std::size_t i = 0; i < level.tanks.size(); ++i) {
    const Tank& t = level.tanks[i];
    out.push_back({BoxOutline(t.position, kTankSize, t.rotation), kTank, i, false, "tank " + std::to_string(i),
                   At("tank", t.position), t.where});
  }
  for (std::size_t i = 0; i < level.balloons.size(); ++i) {
    const Balloon& g = level.balloons[i];
    out.push_back({BoxOutline(g.position, kBalloonSize, 0), kBalloon, i, false, "balloon " + std::to_string(i),
                   At("balloon", g.position), g.where});
  }
  return out;
}

}  // namespace levels
