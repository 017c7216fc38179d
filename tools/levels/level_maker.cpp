#include "level_maker.h"

#include <optional>

#include <cstdio>

#include "builder.h"
#include "ground.h"
#include "level_view.h"
#include "likeness.h"
#include "structures.h"
#include "support.h"

namespace levels {

namespace {

GroundLook LookOf(const MapEntry& map) {
  GroundLook look;
  const Params& p = map.options;
  if (!p.Has("profile")) p.Fail("profile", "missing: the map's terrain profile");
  look.profile = p.Word("profile", "", {"terreno_pasto", "terreno_arena", "terreno_nevado"});
  look.rockEdge = p.Int("rock", -1, -1, 4);
  look.duneProfile = p.Word("dunes", "", {"terreno_pasto", "terreno_arena", "terreno_nevado"});
  look.waterProfile = p.Word("water", "agua", {"agua"});
  // The value is dropped; asking for it marks the key as known, without which Done would refuse a
  // map line that has stars=.
  p.Int("stars", 0, 0, 1 << 20);  // read by MapRequirements
  p.Done();
  return look;
}

// Tufts on flat open ground in front of the player, away from the
// slingshot, the structures and the pits.
void ScatterGrass(Builder& b, int count) {
  // The limit on tries ends the search on a crowded level, which then simply gets fewer tufts than
  // asked for.
  for (int tries = 0; tries < 400 && count > 0; ++tries) {
    const float x = b.rng.Range(-17, 27);
    // Drawn before any test, so a rejected try uses up the same random numbers as an accepted one.
    const int tall = b.rng.Below(2);
    if (std::fabs(x - b.level.honda.x) < 2.5f) continue;
    bool clear = b.ground.FlatAt(x - 0.7f, x + 0.7f).has_value();
    for (const auto& [a, c] : b.footprints) clear = clear && (x < a - 0.8f || x > c + 0.8f);
    for (const Grass& g : b.level.grass) clear = clear && std::fabs(g.position.x - x) > 2;
    if (!clear) continue;
    // HeightAt has a value here, because a stretch that passed FlatAt does not cross a pit.
    b.level.grass.push_back({{x, *b.ground.HeightAt(x)}, tall});
    --count;
  }
}

Layout BuildLevel(const LevelEntry& entry, const GroundLook& look) {
  const Params& o = entry.options;
  Layout level;
  level.number = entry.number;
  level.nivelMapa = std::to_string(entry.map) + "-" + std::to_string(entry.numberInMap);
  const auto seed = static_cast<std::uint64_t>(o.Int("seed", entry.number, 0, 1 << 30));
  const float height = o.Number("ground", kWaterLine, kWaterLine, 0);
  const float hondaX = o.Number("honda", -10, -16, -4);
  const int grass = o.Int("grass", 2, 0, 8);
  std::optional<float> fov, maxX;
  if (o.Has("fov")) fov = o.Number("fov", 0, kLeastFov, kMostFov);
  level.minX = o.Number("minX", -5, -20, 5);
  if (o.Has("maxX")) maxX = o.Number("maxX", 0, kStartX, 40);
  if (o.Has("hand")) {
    // Beyond the slingshot's reach of 3.5, so that the hand asks for a full
    // pull and a player who pulls a little short or long throws the same.
    constexpr float kHandPull = 4;
    const float angle = o.Number("hand", 0, -80, 80) * 3.14159265f / 180;
    level.tutorial = Vec2{-kHandPull * std::cos(angle), -kHandPull * std::sin(angle)};
  }
  o.Done();

  Ground ground(height, look);
  for (const PieceEntry& piece : entry.pieces)
    if (IsTerrainPiece(piece.kind)) AddTerrainPiece(piece, ground);
  ground.Build(level);

  Builder b(level, ground, seed);
  std::optional<float> hondaY = ground.FlatAt(hondaX - 1.5f, hondaX + 1.5f);
  if (!hondaY) o.Fail("honda", "the slingshot needs flat ground 3 wide");
  level.honda = {hondaX, *hondaY};
  b.footprints.emplace_back(hondaX - 1.5f, hondaX + 1.5f);
  for (const PieceEntry& piece : entry.pieces)
    if (!IsTerrainPiece(piece.kind)) AddStructure(piece, b);
  ScatterGrass(b, grass);

  std::string problem = FitView(level, fov, maxX);
  if (problem.empty()) problem = CheckPlacement(level, ground);
  if (problem.empty() && level.maxX <= level.minX + 1) problem = "maxX must be greater than minX + 1";
  if (!problem.empty()) throw BookError(o.Where() + ": " + problem);
  if (std::string unheld = CheckSupport(level, ground); !unheld.empty()) throw BookError(unheld);
  return level;
}

}  // namespace

std::vector<Layout> BuildLevels(const LevelBook& book, bool refuseAlike) {
  std::vector<GroundLook> looks;
  for (const MapEntry& map : book.maps) looks.push_back(LookOf(map));
  std::vector<Layout> out;
  for (const LevelEntry& entry : book.levels)
    out.push_back(BuildLevel(entry, looks[static_cast<std::size_t>(entry.map - 1)]));
  out.back().ultimoNivel = true;
  for (const AlikePair& pair : refuseAlike ? TooAlike(out) : std::vector<AlikePair>{}) {
    char share[16];
    std::snprintf(share, sizeof share, "%.2f", pair.likeness);
    throw BookError(book.levels[pair.second].options.Where() + ": too like level " +
                    std::to_string(out[pair.first].number) + " (" + share + " alike; the book takes less than " +
                    std::to_string(kMostAlike).substr(0, 3) + ")");
  }
  return out;
}

// The bounds match the read in LookOf, so a book that passed BuildLevels cannot fail here.
std::vector<int> MapRequirements(const LevelBook& book) {
  std::vector<int> stars;
  for (const MapEntry& map : book.maps) stars.push_back(map.options.Int("stars", 0, 0, 1 << 20));
  return stars;
}

}  // namespace levels
