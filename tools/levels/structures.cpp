#include "structures.h"

#include <cmath>

namespace levels {

namespace {

constexpr float kPlankLength = 3;
constexpr float kTowerPosts = 1.3f;  // half the distance between a one-bay floor's posts
constexpr float kShelterPosts = 1.25f;
constexpr float kBalloonsApart = 1.0f;
constexpr float kPostInset = 0.21f;  // an outer post's centre inside its roof's end

// The centre stays at least 5 units from either end of the ground.
float X(const Params& p) { return p.Number("x", 0, kGroundLeft + 5, kGroundRight - 5); }

std::string Top(const Params& p) { return p.Word("top", "-", TopCodes()); }

float Turn(const Params& p) {
  const int turn = p.Int("turn", 0, 0, 270);
  if (turn % 90) p.Fail("turn", std::to_string(turn) + " is not 0, 90, 180 or 270");
  return static_cast<float>(turn);
}

int TypeOf(const Params& p, const std::string& key, const std::string& fallback) {
  return BlockTypeNamed(p.Word(key, fallback, BlockTypeNames()));
}

// Stands on what is under [x0, x1]: the ground (claimed) or a structure's top.
float Landing(const Params& p, Builder& b, float x0, float x1) {
  const float y = b.SurfaceUnder(p, "x", x0, x1);
  std::optional<float> ground = b.ground.FlatAt(x0, x1);
  if (ground && std::fabs(*ground - y) < 1e-4f) return b.Claim(p, x0, x1);
  return y;
}

// A list of one word a floor, bottom first; the last one given stands for
// the floors above it, and `fallback` for every floor when none is.
std::vector<std::string> PerFloor(const Params& p, const std::string& key, const std::string& fallback,
                                  const std::vector<std::string>& allowed, int floors) {
  std::vector<std::string> words = p.Words(key, allowed);
  if (static_cast<int>(words.size()) > floors) p.Fail(key, "lists more than the tower's floors");
  if (words.empty()) words.push_back(fallback);
  words.resize(static_cast<std::size_t>(floors), words.back());
  return words;
}

void Tower(const Params& p, Builder& b) {
  const float x = X(p);
  const int floors = p.Int("floors", 1, 1, 5);
  const int bays = p.Int("bays", 1, 1, 4);
  const std::string mat = p.Word("mat", "wood", kPlankMaterials);
  const std::vector<std::string> posts = PerFloor(p, "posts", mat, kPlankMaterials, floors);
  const std::vector<std::string> roofs = PerFloor(p, "roof", mat, kPlankMaterials, floors);
  const std::vector<std::string> storeys = PerFloor(p, "storey", "plank", kPlankShapes, floors);
  const bool wide = p.Flag("wide");
  std::vector<std::string> inside = p.Words("in", TopCodes());
  if (static_cast<int>(inside.size()) > floors * bays) p.Fail("in", "lists more than the tower's rooms");
  std::vector<std::string> tops = p.Words("top", TopCodes());
  if (static_cast<int>(tops.size()) > bays) p.Fail("top", "lists more than the tower's bays");
  const bool lock = p.Flag("lock");
  p.Done();
  // One bay's roof overhangs its posts; side by side, the roofs of two bays
  // meet end to end over the post they share. A wide tower's roofs are long
  // planks.
  const std::string roofShape = wide ? "long" : "plank";
  const float length = wide ? 4.5f : kPlankLength;
  const float step = bays == 1 ? 2 * (length / 2 - (kPlankLength / 2 - kTowerPosts)) : length + 0.02f;
  const float left = x - step * static_cast<float>(bays) / 2;
  const float reach = bays == 1 ? length / 2 : step * static_cast<float>(bays) / 2 + 0.2f;
  float base = b.Claim(p, x - reach, x + reach);
  std::size_t room = 0;
  for (int f = 0; f < floors; ++f) {
    const auto floor = static_cast<std::size_t>(f);
    // Side by side, the outer posts stand under their roof's end, so that
    // the floor above stands whole on the roofs.
    float postTop = base;
    for (int i = 0; i <= bays; ++i) {
      const float inset = bays == 1 ? 0.f : i == 0 ? kPostInset : i == bays ? -kPostInset : 0.f;
      postTop = b.PutPlank(posts[floor], left + step * static_cast<float>(i) + inset, base, true, lock, storeys[floor]);
    }
    float top = postTop;
    for (int i = 0; i < bays; ++i, ++room) {
      const float centre = left + step * (static_cast<float>(i) + 0.5f);
      if (room < inside.size()) {
        if (Builder::CodeHeight(inside[room]) > postTop - base)
          p.Fail("in", inside[room] + " does not fit in a room " + std::to_string(postTop - base) + " high");
        b.PutCode(inside[room], centre, base, lock);
      }
      top = b.PutPlank(roofs[floor], centre, postTop, false, lock, roofShape);
    }
    base = top;
  }
  for (std::size_t i = 0; i < tops.size(); ++i)
    b.PutCode(tops[i], left + step * (static_cast<float>(i) + 0.5f), base, lock);
}

void Pyramid(const Params& p, Builder& b) {
  const float x = X(p);
  const int rows = p.Int("rows", 3, 1, 6);
  const std::string mat = p.Word("mat", "wood", kCubeMaterials);
  const bool small = p.Flag("small");
  const std::string top = Top(p);
  const bool lock = p.Flag("lock");
  p.Done();
  // Cubes a hair apart, so that neighbours do not push each other at rest.
  const float size = small ? 0.5f : 1.f;
  const float step = size + 0.02f;
  float base = b.Claim(p, x - static_cast<float>(rows) * step / 2, x + static_cast<float>(rows) * step / 2);
  for (int r = 0; r < rows; ++r) {
    float next = base;
    for (int i = 0; i < rows - r; ++i)
      next = b.Put(CubeType(mat, small), x + (static_cast<float>(i) - static_cast<float>(rows - r - 1) / 2) * step,
                   base, 0, lock);
    base = next;
  }
  b.PutCode(top, x, base, lock);
}

// A column of one type of block (cubes by default), dropped onto what is
// under it.
void Stack(const Params& p, Builder& b) {
  const float x = X(p);
  const int n = p.Int("n", 2, 1, 10);
  const std::string mat = p.Word("mat", "wood", kCubeMaterials);
  const bool small = p.Flag("small");
  const int type = p.Has("type") ? TypeOf(p, "type", "") : CubeType(mat, small);
  const float turn = Turn(p);
  const std::string top = Top(p);
  const bool lock = p.Flag("lock");
  p.Done();
  const float half = Builder::Extent(type, turn).x / 2;
  float base = Landing(p, b, x - half, x + half);
  for (int i = 0; i < n; ++i) base = b.Put(type, x, base, turn, lock);
  b.PutCode(top, x, base, lock);
}

void Shelter(const Params& p, Builder& b) {
  const float x = X(p);
  const std::string posts = p.Word("posts", "wood", kCubeMaterials);
  const int high = p.Int("high", 1, 1, 3);
  const std::string roof = p.Word("roof", "stone", kPlankMaterials);
  const std::string inside = p.Word("in", "s", TopCodes());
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
  const int high = p.Int("high", 2, 1, 5);
  const std::string piers = p.Word("piers", "wood", kCubeMaterials);
  const std::string mat = p.Word("mat", "wood", kPlankMaterials);
  const std::string under = p.Word("under", "-", TopCodes());
  const std::string top = Top(p);
  const bool lock = p.Flag("lock");
  p.Done();
  if (under != "-" &&
      (Builder::CodeHeight(under) > static_cast<float>(high) || Builder::CodeWidth(under) > span - 1.04f))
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
  const std::string shape = p.Word("shape", "plank", kPlankShapes);
  const bool lock = p.Flag("lock");
  p.Done();
  b.PutPlank(mat, x, Landing(p, b, x - 0.2f, x + 0.2f), true, lock, shape);
}

// An enemy or a tank, on the ground or on what stands there.
void Single(const Params& p, Builder& b, bool tank) {
  const float x = X(p);
  const std::string type = tank ? "t" : p.Word("type", "s", {"s", "m", "l"});
  p.Done();
  const float half = Builder::CodeWidth(type) / 2;
  b.PutCode(type, x, Landing(p, b, x - half, x + half), false);
}

// The ground under something in the air, for its height; over a pit, the
// level's ground height.
float GroundUnder(Builder& b, float x) { return b.ground.HeightAt(x).value_or(b.ground.Height()); }

// Things set along a plank's top, evenly.
void AlongTop(Builder& b, const std::vector<std::string>& codes, float x, float length, float top, bool lock) {
  for (std::size_t i = 0; i < codes.size(); ++i)
    b.PutCode(codes[i], x + length * ((static_cast<float>(i) + 0.5f) / static_cast<float>(codes.size()) - 0.5f), top,
              lock);
}

void Float(const Params& p, Builder& b) {
  const float x = X(p);
  const float h = p.Number("h", 3, 0.5f, 20);
  const std::string mat = p.Word("mat", "wood", kPlankMaterials);
  const std::string shape = p.Word("shape", "plank", kPlankShapes);
  const std::vector<std::string> tops = p.Words("top", TopCodes());
  const bool lockTop = p.Flag("lock");
  p.Done();
  const float top = b.PutPlank(mat, x, GroundUnder(b, x) + h, false, true, shape);
  AlongTop(b, tops, x, Builder::Extent(PlankType(mat, shape), 0).x, top, lockTop);
}

void Balloons(const Params& p, Builder& b) {
  const float x = X(p);
  const float h = p.Number("h", 4, 1.5f, 20);
  const std::string mat = p.Word("mat", "wood", kPlankMaterials);
  const std::string shape = p.Word("shape", "plank", {"short", "plank"});
  const std::vector<std::string> tops = p.Words("top", TopCodes());
  const int colour = p.Int("colour", b.rng.Below(2), 0, 1);
  p.Done();
  const float centre = GroundUnder(b, x) + h;
  const float apart = shape == "short" ? 0.5f : kBalloonsApart;
  b.level.balloons.push_back({{x - apart, centre}, colour, b.where});
  b.level.balloons.push_back({{x + apart, centre}, colour, b.where});
  const float top = b.PutPlank(mat, x, centre + kBalloonSize.y / 2, false, false, shape);
  AlongTop(b, tops, x, Builder::Extent(PlankType(mat, shape), 0).x, top, false);
}

// One block dropped onto what is under it; with h= it is locked in the air,
// its bottom h above the ground.
void OneBlock(const Params& p, Builder& b) {
  const float x = X(p);
  const int type = TypeOf(p, "type", "wood-cube");
  const float turn = Turn(p);
  const bool air = p.Has("h");
  const float h = p.Number("h", 0, 0.3f, 20);
  const bool lock = p.Flag("lock") || air;
  const std::string top = Top(p);
  p.Done();
  const float half = Builder::Extent(type, turn).x / 2;
  const float bottom = air ? GroundUnder(b, x) + h : Landing(p, b, x - half, x + half);
  b.PutCode(top, x, b.Put(type, x, bottom, turn, lock), lock);
}

// n blocks of one type side by side, centred on x, each dropped onto what
// is under it.
void Row(const Params& p, Builder& b) {
  const float x = X(p);
  const int n = p.Int("n", 2, 1, 20);
  const int type = TypeOf(p, "type", "wood-cube");
  const float turn = Turn(p);
  const float gap = p.Number("gap", 0.02f, 0.02f, 10);
  const std::vector<std::string> tops = p.Words("top", TopCodes());
  if (static_cast<int>(tops.size()) > n) p.Fail("top", "lists more than the row's blocks");
  const bool lock = p.Flag("lock");
  p.Done();
  const float width = Builder::Extent(type, turn).x;
  const float step = width + gap;
  for (int i = 0; i < n; ++i) {
    const float at = x + (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * step;
    const float top = b.Put(type, at, Landing(p, b, at - width / 2, at + width / 2), turn, lock);
    if (static_cast<std::size_t>(i) < tops.size()) b.PutCode(tops[static_cast<std::size_t>(i)], at, top, lock);
  }
}

// Two wedges meeting at x, a roof's peak, dropped onto what is under them.
void Gable(const Params& p, Builder& b) {
  const float x = X(p);
  const std::string mat = p.Word("mat", "wood", kCubeMaterials);
  const bool lock = p.Flag("lock");
  p.Done();
  const int type = PlankType(mat, "wedge");
  const float bottom = Landing(p, b, x - 1.01f, x + 1.01f);
  b.Put(type, x - 0.51f, bottom, 0, lock);
  b.Put(type, x + 0.51f, bottom, 270, lock);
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

// Anything that is not a hill is treated as a pit, so callers must ask IsTerrainPiece first.
void AddTerrainPiece(const PieceEntry& piece, Ground& ground) {
  const Params& p = piece.params;
  const float x = X(p);
  std::string problem;
  if (piece.kind == "hill") {
    const float w = p.Number("w", 4, 1, 40);
    const float h = p.Number("h", 2, 0.3f, 10);
    // The default slope grows with the height but is at least 2: a hill 2 high gets 3, and one 1
    // high gets 2.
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
  b.Begin(p);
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
    Single(p, b, true);
  else if (k == "enemy")
    Single(p, b, false);
  else if (k == "block")
    OneBlock(p, b);
  else if (k == "row")
    Row(p, b);
  else if (k == "gable")
    Gable(p, b);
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
                    "enemy, block, row, gable, float, balloons, candy, grass)");
}

}  // namespace levels
