#include "builder.h"

#include <cmath>
#include <sstream>

namespace levels {

namespace {

// The block type a code names, or -1.
int CodeBlock(const std::string& code) {
  if (code == "ball") return BlockTypeNamed("stone-ball");
  if (code == "wood") return BlockTypeNamed("wood-cube");
  if (code == "ice") return BlockTypeNamed("ice-cube");
  return BlockTypeNamed(code);
}

std::string Str(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

std::uint64_t Rng::Next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

float Rng::Range(float lo, float hi) {
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd.
  const double unit = static_cast<double>(Next() >> 11) / static_cast<double>(1ull << 53);
  return lo + static_cast<float>(unit) * (hi - lo);
}

const std::vector<std::string>& TopCodes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> c{"s", "m", "l", "t", "ball", "wood", "ice", "-"};
    for (const std::string& name : BlockTypeNames()) c.push_back(name);
    return c;
  }();
  return codes;
}

int PlankType(const std::string& material, const std::string& shape) {
  const int type = BlockTypeNamed(material + "-" + shape);
  if (type < 0) throw BookError("no " + shape + " of " + material);
  return type;
}

int CubeType(const std::string& material, bool small) { return PlankType(material, small ? "small" : "cube"); }

float Builder::Claim(const Params& p, float x0, float x1) {
  std::ostringstream where;
  where << "the ground from x " << x0 << " to " << x1;
  // Neighbours may overlap by up to 0.05. With 2 to 5 taken, a claim starting at 4.97 passes and
  // one starting at 4.9 is refused.
  for (const auto& [a, b] : footprints)
    if (x0 < b - 0.05f && a < x1 - 0.05f) p.Fail("x", where.str() + " is taken by another structure");
  std::optional<float> y = ground.FlatAt(x0, x1);
  // The dereference at the end relies on Fail not returning.
  if (!y) p.Fail("x", where.str() + " is not flat");
  footprints.emplace_back(x0, x1);
  return *y;
}

float Builder::SurfaceUnder(const Params& p, const std::string& key, float x0, float x1) const {
  std::optional<float> top;
  const Solid* highest = nullptr;
  const std::vector<Solid> solids = SolidsOf(level);
  for (const Solid& s : solids) {
    const Box b = s.outline.Bounds();
    if (b.min.x < x1 - 0.02f && b.max.x > x0 + 0.02f && (!top || b.max.y > *top)) {
      top = b.max.y;
      highest = &s;
    }
  }
  std::optional<float> low;
  for (float x = x0; x <= x1 + 1e-4f; x += std::max(0.02f, (x1 - x0) / 20)) {
    const std::optional<float> y = ground.HeightAt(std::min(x, x1));
    if (y && (!low || *y > *low)) low = y;
  }
  if (low && (!top || *low > *top)) {
    if (!ground.FlatAt(x0, x1))
      p.Fail(key, "the ground from x " + Str(x0) + " to " + Str(x1) + " is not flat, and nothing stands on it");
    return *low;
  }
  if (!top) p.Fail(key, "nothing under x " + Str(x0) + " to " + Str(x1) + " to stand on");
  // Dropped onto an enemy's head it would stand there (or, locked, hang
  // just above it), which no player reads as meant.
  if (highest->kind == Solid::Kind::kEnemy)
    p.Fail(key, "the highest thing under x " + Str(x0) + " to " + Str(x1) + " is " + highest->name + " (" +
                    highest->what + "): nothing is set on an enemy");
  return *top;
}

void Builder::PutBlock(int type, Vec2 centre, float rotation, bool locked) {
  level.blocks.push_back({centre, rotation, locked, type, false, false, where});
}

Vec2 Builder::Extent(int type, float rotation) {
  const Box b = BlockOutline({{0, 0}, rotation, false, type}).Bounds();
  return b.max - b.min;
}

float Builder::Put(int type, float x, float bottom, float rotation, bool locked) {
  const float rest = KindOf(type).collider == Collider::kCircle ? kBallRest : kBoxRest;
  const float half = Extent(type, rotation).y / 2;
  PutBlock(type, {x, bottom + rest + half}, rotation, locked);
  return bottom + rest + 2 * half;
}

float Builder::PutPlank(const std::string& material, float x, float bottom, bool upright, bool locked,
                        const std::string& shape) {
  return Put(PlankType(material, shape), x, bottom, upright ? 90.f : 0.f, locked);
}

float Builder::PutCube(const std::string& material, float x, float bottom, bool locked) {
  return Put(CubeType(material), x, bottom, 0, locked);
}

void Builder::PutEnemy(int type, float x, float bottom) {
  level.enemies.push_back({{x, bottom + kBoxRest + EnemySize(type).y / 2}, type, where});
}

void Builder::PutTank(float x, float bottom) {
  level.tanks.push_back({{x, bottom + kBoxRest + kTankSize.y / 2}, 0, where});
}

float Builder::CodeHeight(const std::string& code) {
  if (code == "s") return kBoxRest + EnemySize(EnemyType::kSmall).y;
  if (code == "m") return kBoxRest + EnemySize(EnemyType::kMedium).y;
  if (code == "l") return kBoxRest + EnemySize(EnemyType::kLarge).y;
  if (code == "t") return kBoxRest + kTankSize.y;
  if (code == "-") return 0;
  const int type = CodeBlock(code);
  return (KindOf(type).collider == Collider::kCircle ? kBallRest : kBoxRest) + Extent(type, 0).y;
}

float Builder::CodeWidth(const std::string& code) {
  if (code == "s") return EnemySize(EnemyType::kSmall).x;
  if (code == "m") return EnemySize(EnemyType::kMedium).x;
  if (code == "l") return EnemySize(EnemyType::kLarge).x;
  if (code == "t") return kTankSize.x;
  if (code == "-") return 0;
  return Extent(CodeBlock(code), 0).x;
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
  else if (code != "-")
    return Put(CodeBlock(code), x, bottom, 0, locked);
  return bottom + CodeHeight(code);
}

}  // namespace levels
