#include "structures.h"

#include <cmath>

namespace levels {

namespace {

constexpr float kPlankLength = 3;
constexpr float kTowerPosts = 1.3f;  // half the distance between a one-bay floor's posts
constexpr float kBay = 3.02f;        // post to post, side by side
constexpr float kShelterPosts = 1.25f;
constexpr float kBalloonsApart = 1.0f;

float X(const Params& p) { return p.Number("x", 0, kGroundLeft + 5, kGroundRight - 5); }

std::string Top(const Params& p) { return p.Word("top", "-", kTopCodes); }

void Tower(const Params& p, Builder& b) {
  const float x = X(p);
  const int floors = p.Int("floors", 1, 1, 4);
  const int bays = p.Int("bays", 1, 1, 4);
  const std::string mat = p.Word("mat", "wood", kPlankMaterials);
  const std::string roof = p.Word("roof", mat, kPlankMaterials);
  std::vector<std::string> inside = p.Words("in", kTopCodes);
  if (static_cast<int>(inside.size()) > floors * bays) p.Fail("in", "lists more than the tower's rooms");
  std::vector<std::string> tops = p.Words("top", kTopCodes);
  if (static_cast<int>(tops.size()) > bays) p.Fail("top", "lists more than the tower's bays");
  const bool lock = p.Flag("lock");
  p.Done();
  // One bay's roof overhangs its posts; side by side, the roofs of two bays
  // meet end to end over the post they share.
  const float step = bays == 1 ? 2 * kTowerPosts : kBay;
  const float left = x - step * static_cast<float>(bays) / 2;
  const float reach = bays == 1 ? kPlankLength / 2 : step * static_cast<float>(bays) / 2 + 0.2f;
  float base = b.Claim(p, x - reach, x + reach);
  std::size_t room = 0;
  for (int f = 0; f < floors; ++f) {
    float posts = base;
    for (int i = 0; i <= bays; ++i) posts = b.PutPlank(mat, left + step * static_cast<float>(i), base, true, lock);
    float roofs = posts;
    for (int i = 0; i < bays; ++i, ++room) {
      const float centre = left + step * (static_cast<float>(i) + 0.5f);
      if (room < inside.size()) b.PutCode(inside[room], centre, base, lock);
      roofs = b.PutPlank(roof, centre, posts, false, lock);
    }
    base = roofs;
  }
  for (std::size_t i = 0; i < tops.size(); ++i)
    b.PutCode(tops[i], left + step * (static_cast<float>(i) + 0.5f), base, lock);
}

void Pyramid(const Params& p, Builder& b) {
  const float x = X(p);
  const int rows = p.Int("rows", 3, 1, 5);
  const std::string mat = p.Word("mat", "wood", kCubeMaterials);
  const std::string top = Top(p);
  const bool lock = p.Flag("lock");
  p.Done();
  // Cubes a hair apart, so that neighbours do not push each other at rest.
  constexpr float kStep = 1.02f;
  float base = b.Claim(p, x - rows * kStep / 2, x + rows * kStep / 2);
  for (int r = 0; r < rows; ++r) {
    float next = base;
    for (int i = 0; i < rows - r; ++i)
      next = b.PutCube(mat, x + (static_cast<float>(i) - static_cast<float>(rows - r - 1) / 2) * kStep, base, lock);
    base = next;
  }
  b.PutCode(top, x, base, lock);
}

void Stack(const Params& p, Builder& b) {
  const float x = X(p);
  const int n = p.Int("n", 2, 1, 6);
  const std::string mat = p.Word("mat", "wood", kCubeMaterials);
  const std::string top = Top(p);
  const bool lock = p.Flag("lock");
  p.Done();
  float base = b.Claim(p, x - 0.5f, x + 0.5f);
  for (int i = 0; i < n; ++i) base = b.PutCube(mat, x, base, lock);
  b.PutCode(top, x, base, lock);
}

void Shelter(const Params& p, Builder& b) {
  const float x = X(p);
  const std::string posts = p.Word("posts", "wood", kCubeMaterials);
  const int high = p.Int("high", 1, 1, 2);
  const std::string roof = p.Word("roof", "stone", kPlankMaterials);
  const std::string inside = p.Word("in", "s", kTopCodes);
  const std::string top = Top(p);
  const bool lock = p.Flag("lock");
  p.Done();
  if (Builder::CodeHeight(inside) > static_cast<float>(high))
    p.Fail("in", inside + " does not fit under a roof " + std::to_string(high) + " high");
  const float base = b.Claim(p, x - kPlankLength / 2 - 0.25f, x + kPlankLength / 2 + 0.25f);
  float pillar = base;
  for (int i = 0; i < high; ++i) {
    b.PutCube(posts, x - kShelterPosts, pillar, lock);
    pillar = b.PutCube(posts, x + kShelterPosts, pillar, lock);
  }
  b.PutCode(inside, x, base, lock);
  b.PutCode(top, x, b.PutPlank(roof, x, pillar, false, lock), lock);
}

void Bridge(const Params& p, Builder& b) {
  const float x = X(p);
  const float span = p.Number("span", 2.0f, 1.6f, 2.4f);
  const int high = p.Int("high", 2, 1, 4);
  const std::string piers = p.Word("piers", "wood", kCubeMaterials);
  const std::string mat = p.Word("mat", "wood", kPlankMaterials);
  const std::string under = p.Word("under", "-", kTopCodes);
  const std::string top = Top(p);
  const bool lock = p.Flag("lock");
  p.Done();
  if (under != "-" &&
      (Builder::CodeHeight(under) > static_cast<float>(high) || (under != "s" && under != "t" && span < 2.1f)))
    p.Fail("under", under + " does not fit under this bridge");
  const float base = b.Claim(p, x - span / 2 - 0.5f, x + span / 2 + 0.5f);
  float pier = base;
  for (int i = 0; i < high; ++i) {
    b.PutCube(piers, x - span / 2, pier, lock);
    pier = b.PutCube(piers, x + span / 2, pier, lock);
  }
  b.PutCode(under, x, base, lock);
  b.PutCode(top, x, b.PutPlank(mat, x, pier, false, lock), lock);
}

void Wall(const Params& p, Builder& b) {
  const float x = X(p);
  const std::string mat = p.Word("mat", "wood", kPlankMaterials);
  const bool lock = p.Flag("lock");
  p.Done();
  b.PutPlank(mat, x, b.Claim(p, x - 0.2f, x + 0.2f), true, lock);
}

void Ground1(const Params& p, Builder& b, bool tank) {
  const float x = X(p);
  const std::string type = tank ? "t" : p.Word("type", "s", {"s", "m", "l"});
  p.Done();
  const float half = (tank ? kTankSize.x : EnemySize(type == "s" ? 0 : type == "m" ? 1 : 2).x) / 2;
  b.PutCode(type, x, b.Claim(p, x - half, x + half), false);
}

// The ground under something in the air, for its height; over a pit, the
// level's ground height.
float GroundUnder(Builder& b, float x) { return b.ground.HeightAt(x).value_or(b.ground.Height()); }

void Float(const Params& p, Builder& b) {
  const float x = X(p);
  const float h = p.Number("h", 3, 0.5f, 20);
  const std::string mat = p.Word("mat", "wood", kPlankMaterials);
  const std::string top = Top(p);
  p.Done();
  b.PutCode(top, x, b.PutPlank(mat, x, GroundUnder(b, x) + h, false, true), false);
}

void Balloons(const Params& p, Builder& b) {
  const float x = X(p);
  const float h = p.Number("h", 4, 1.5f, 20);
  const std::string mat = p.Word("mat", "wood", kPlankMaterials);
  const std::string top = Top(p);
  const int colour = p.Int("colour", b.rng.Below(2), 0, 1);
  p.Done();
  const float centre = GroundUnder(b, x) + h;
  b.level.balloons.push_back({{x - kBalloonsApart, centre}, colour});
  b.level.balloons.push_back({{x + kBalloonsApart, centre}, colour});
  b.PutCode(top, x, b.PutPlank(mat, x, centre + kBalloonSize.y / 2, false, false), false);
}

void CandyAt(const Params& p, Builder& b) {
  const float x = X(p);
  const float h = p.Number("h", 4, 0.5f, 24);
  const int type = p.Int("type", b.rng.Below(2), 0, 1);
  p.Done();
  b.level.candies.push_back({{x, GroundUnder(b, x) + h}, type});
}

void GrassTuft(const Params& p, Builder& b) {
  const float x = X(p);
  const int tall = p.Int("tall", b.rng.Below(2), 0, 1);
  p.Done();
  b.level.grass.push_back({{x, GroundUnder(b, x)}, tall});
}

}  // namespace

bool IsTerrainPiece(const std::string& kind) { return kind == "hill" || kind == "pit"; }

void AddTerrainPiece(const PieceEntry& piece, Ground& ground) {
  const Params& p = piece.params;
  const float x = X(p);
  std::string problem;
  if (piece.kind == "hill") {
    const float w = p.Number("w", 4, 1, 40);
    const float h = p.Number("h", 2, 0.3f, 10);
    const float slope = p.Number("slope", std::max(2.f, h * 1.5f), 0.5f, 20);
    const std::string look = p.Word("look", "ground", {"ground", "rock", "dune"});
    p.Done();
    problem = ground.AddHill(x, w, h, slope,
                             look == "rock"   ? Ground::HillLook::kRock
                             : look == "dune" ? Ground::HillLook::kDune
                                              : Ground::HillLook::kGround);
  } else {
    const float w = p.Number("w", 3, 1, 20);
    p.Done();
    problem = ground.AddPit(x, w);
  }
  if (!problem.empty()) p.Fail("x", problem);
}

void AddStructure(const PieceEntry& piece, Builder& b) {
  const Params& p = piece.params;
  const std::string& k = piece.kind;
  if (k == "tower")
    Tower(p, b);
  else if (k == "pyramid")
    Pyramid(p, b);
  else if (k == "stack")
    Stack(p, b);
  else if (k == "shelter")
    Shelter(p, b);
  else if (k == "bridge")
    Bridge(p, b);
  else if (k == "wall")
    Wall(p, b);
  else if (k == "tank")
    Ground1(p, b, true);
  else if (k == "enemy")
    Ground1(p, b, false);
  else if (k == "float")
    Float(p, b);
  else if (k == "balloons")
    Balloons(p, b);
  else if (k == "candy")
    CandyAt(p, b);
  else if (k == "grass")
    GrassTuft(p, b);
  else
    throw BookError(p.Where() +
                    ": unknown piece (hill, pit, tower, pyramid, stack, shelter, bridge, wall, tank, "
                    "enemy, float, balloons, candy, grass)");
}

}  // namespace levels
