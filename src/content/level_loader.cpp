// levels/level_NNN.json: one NivelesSo per file, numbered from 1 with no gaps,
// so that a tool can write one level and a person can read its diff.
#include <algorithm>
#include <filesystem>
#include <regex>

#include "content/content_parts.h"
#include "content/content_ranges.h"
#include "level/level_solids.h"

namespace fs = std::filesystem;

namespace ContentParts {

namespace {

// Box2D refuses chain edges shorter than this (and aborts on them).
constexpr float kShortestEdge = 0.005f;
// Candy flags a match keeps (GameManager::caramelos).
constexpr std::size_t kCandiesPerLevel = 5;

struct Catalogues {
  std::size_t bloques, enemigos, globos, extras, grass;
};

Vec3 Position(const ContentValue& v) { return v.AsVec3(ContentRanges::kWorld, ContentRanges::kDepth); }
Vec3 Tangent(const ContentValue& v) { return v.AsVec3(ContentRanges::kTangent, ContentRanges::kTangent); }

// A list field, refused when it holds more than `limit` entries.
ContentValue Limited(ContentRecord& r, const char* key, std::size_t limit, const char* what) {
  ContentValue v = r.Field(key);
  CheckAtMost(v, limit, what);
  return v;
}

int ReadIndex(ContentRecord& r, const char* key, std::size_t count, const char* catalogue) {
  ContentValue v = r.Field(key);
  int index = v.Int();
  CheckIndex(v, count, catalogue);
  return index;
}

PosicionesSpriteShapes ReadShape(ContentRecord r) {
  PosicionesSpriteShapes s;
  ContentValue profile = r.Field("spriteShapeRender");
  s.spriteShapeRender = profile.Profile();
  s.sortingOrder = r.Int("sortingOrder");
  ContentValue points = r.Field("posiciones");
  CheckAtMost(points, LevelLimits::kControlPoints, "control points");
  s.posiciones = points.List(Position);
  CheckAtLeast(points, 2, "control points");
  std::size_t n = s.posiciones.size();
  auto perPoint = [&](const char* key, auto read) {
    ContentValue v = r.Field(key);
    auto items = v.List(read);
    if (items.size() < n)
      v.Fail("holds " + std::to_string(items.size()) + " entries for " + std::to_string(n) +
             " control points (posiciones)");
    return items;
  };
  s.shapeTangentMode = perPoint("shapeTangentMode", [](const ContentValue& v) {
    TangentMode mode = v.Int();
    if (mode < TangentModes::kLinear || mode > TangentModes::kBroken)
      v.Fail(std::to_string(mode) + " is not a tangent mode (0 linear, 1 continuous, 2 broken)");
    return mode;
  });
  s.leftTangent = perPoint("leftTangent", Tangent);
  s.rightTangent = perPoint("rightTangent", Tangent);
  // parts[0] of a profile is its fill; the rest are the edge images.
  const AssetDesc& desc = profile.File().Assets().Describe(s.spriteShapeRender);
  std::size_t edges = desc.parts.size() - 1;
  std::string catalogue = "the edge sprites of profile \"" + desc.name + "\"";
  s.indexSprite = perPoint("indexSprite", [&](const ContentValue& v) {
    int index = v.Int();
    CheckIndex(v, edges, catalogue);
    return index;
  });
  r.Done();
  return s;
}

EdgeCollider2DPoints ReadEdge(ContentRecord r) {
  EdgeCollider2DPoints e;
  ContentValue v = r.Field("colliderEdges");
  CheckAtMost(v, LevelLimits::kEdgePoints, "vertices");
  e.colliderEdges = v.List([](const ContentValue& p) { return p.AsVec2(ContentRanges::kWorld); });
  CheckAtLeast(v, 2, "vertices");
  for (std::size_t i = 1; i < e.colliderEdges.size(); ++i)
    if ((e.colliderEdges[i] - e.colliderEdges[i - 1]).Length() < kShortestEdge)
      v.File().Fail(v.Path() + "[" + std::to_string(i) + "]", "the edge from the previous vertex is shorter than 5 mm");
  r.Done();
  return e;
}

NivelesSo ReadLevel(ContentRecord r, const Catalogues& cat) {
  NivelesSo n;
  n.posicionesBloques =
      Limited(r, "posicionesBloques", LevelLimits::kBlocks, "blocks").List([&](const ContentValue& v) {
        ContentRecord p = v.Record();
        PosicionesBloques b;
        b.posicionesBloques = Position(p.Field("posicionesBloques"));
        b.rotacionesObjectosZ = p.Float("rotacionesObjectosZ", ContentRanges::kRotation);
        b.isKinematic = p.Bool("isKinematic");
        b.tipoDeBloque = ReadIndex(p, "tipoDeBloque", cat.bloques, "contenedorTipoBloques");
        b.congelarRotacionZ = p.Bool("congelarRotacionZ");
        if (p.Has("colgado")) b.colgado = p.Bool("colgado");
        p.Done();
        return b;
      });
  ContentValue enemies = Limited(r, "posicionesEnemigos", LevelLimits::kEnemies, "enemies");
  n.posicionesEnemigos = enemies.List([&](const ContentValue& v) {
    ContentRecord p = v.Record();
    PosicionesEnemigos e;
    e.posicionesEnemigos = Position(p.Field("posicionesEnemigos"));
    e.tipoDeEnemigo = ReadIndex(p, "tipoDeEnemigo", cat.enemigos, "contenedorTipoEnemigos");
    e.isKinematic = p.Bool("isKinematic");
    p.Done();
    return e;
  });
  if (n.posicionesEnemigos.empty()) enemies.Fail("a level needs at least one enemy");
  n.posicionesTanques = Limited(r, "posicionesTanques", LevelLimits::kTanks, "tanks").List([&](const ContentValue& v) {
    ContentRecord p = v.Record();
    PosicionesTanques t;
    t.posicionesTanques = Position(p.Field("posicionesTanques"));
    t.rotacionTanques = p.Float("rotacionTanques", ContentRanges::kRotation);
    t.isKinematic = p.Bool("isKinematic");
    p.Done();
    return t;
  });
  n.posicionesGlobos =
      Limited(r, "posicionesGlobos", LevelLimits::kBalloons, "balloons").List([&](const ContentValue& v) {
        ContentRecord p = v.Record();
        PosicionesGlobos g;
        g.posicionesGlobos = Position(p.Field("posicionesGlobos"));
        g.tipoDeGlobo = ReadIndex(p, "tipoDeGlobo", cat.globos, "contenedorTiposGlobos");
        p.Done();
        return g;
      });
  // Each extra object is a candy whose index the match records among its
  // five candy flags; a sixth could be picked up but never stored.
  ContentValue extras = Limited(r, "posicionesObjectosExtras", kCandiesPerLevel, "extra objects (candies)");
  n.posicionesObjectosExtras = extras.List([&](const ContentValue& v) {
    ContentRecord p = v.Record();
    PosicionesObjectosExtras x;
    x.posicionesObjectosExtras = Position(p.Field("posicionesObjectosExtras"));
    x.tipoDeObjectosExtras = ReadIndex(p, "tipoDeObjectosExtras", cat.extras, "contenedorObjectosExtras");
    p.Done();
    return x;
  });
  n.posicionesGrassInteractives =
      Limited(r, "posicionesGrassInteractives", LevelLimits::kGrass, "grass tufts").List([&](const ContentValue& v) {
        ContentRecord p = v.Record();
        PosicionesGrassInteractive g;
        g.posicionesGrassInteractive = Position(p.Field("posicionesGrassInteractive"));
        g.rotacionZ = p.Float("rotacionZ", ContentRanges::kRotation);
        g.tipoGrassInteractive = ReadIndex(p, "tipoGrassInteractive", cat.grass, "tiposGrassInteractive");
        p.Done();
        return g;
      });
  n.sizeCamera = r.Float("sizeCamera", ContentRanges::kFieldOfView);
  n.minX = r.Float("minX", ContentRanges::kWorld);
  ContentValue maxX = r.Field("maxX");
  n.maxX = maxX.Float(ContentRanges::kWorld);
  // The camera pans from minX + 1; a bound left of that leaves it no room.
  if (!(n.maxX > n.minX + 1)) maxX.Fail("must be greater than minX + 1");
  n.posicionHonda = Position(r.Field("posicionHonda"));
  n.edgeCollider2DPoints = Limited(r, "edgeCollider2DPoints", LevelLimits::kEdgeColliders, "edge colliders")
                               .List([](const ContentValue& v) { return ReadEdge(v.Record()); });
  n.posicionesSpriteShapes = Limited(r, "posicionesSpriteShapes", LevelLimits::kTerrainPieces, "terrain pieces")
                                 .List([](const ContentValue& v) { return ReadShape(v.Record()); });
  n.nivelMapa = r.String("nivelMapa");
  n.spriteTutorial = r.OptionalSprite("spriteTutorial");
  n.posicionTutorial = r.AsVec2("posicionTutorial", ContentRanges::kWorld);
  n.ultimoNivel = r.Bool("ultimoNivel");
  r.Done();
  return n;
}

}  // namespace

void ReadLevels(const std::string& dir, const AssetRegistry& assets, Content& out) {
  const std::string shownDir = dir + "/levels";
  std::error_code ec;
  if (!fs::is_directory(fs::path(dir) / "levels", ec)) throw ContentError(shownDir + ": the level folder is missing");

  // Every .json file here must be a numbered level; a stray name is more
  // likely a misnamed level than something to skip.
  static const std::regex kName(R"(level_(\d{3,4})\.json)");
  std::vector<std::pair<int, std::string>> files;
  for (const auto& entry : fs::directory_iterator(fs::path(dir) / "levels", ec)) {
    std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".json") continue;
    std::smatch m;
    if (!std::regex_match(name, m, kName))
      throw ContentError(shownDir + "/" + name +
                         ": a level file is named level_NNN.json, 001 to 9999 (level_001.json, ...)");
    files.emplace_back(std::stoi(m[1].str()), name);
  }
  if (ec) throw ContentError(shownDir + ": the level folder cannot be read: " + ec.message());
  std::sort(files.begin(), files.end());
  if (files.empty()) throw ContentError(shownDir + ": no level files (level_001.json, ...)");
  for (std::size_t i = 0; i < files.size(); ++i)
    if (files[i].first != static_cast<int>(i + 1))
      throw ContentError(shownDir + "/" + files[i].second +
                         ": levels are numbered 1, 2, 3 ... with no gap or repeat; expected level " +
                         std::to_string(i + 1) + " here");

  for (const auto& [number, name] : files) {
    ContentFile file(shownDir + "/" + name, dir + "/levels/" + name, assets);
    out.contenedorDatos.niveles.push_back(ReadLevelFile(file, out, assets, number == static_cast<int>(files.size())));
  }
}

NivelesSo ReadLevelFile(const ContentFile& file, const Content& content, const AssetRegistry& assets, bool last) {
  const ObjectPollingSO& o = content.objectPollingSO;
  const Catalogues cat{o.contenedorTipoBloques.size(), o.contenedorTipoEnemigos.size(), o.contenedorTiposGlobos.size(),
                       o.contenedorObjectosExtras.size(), o.tiposGrassInteractive.size()};
  NivelesSo level = ReadLevel(ContentRecord(file, file.Root(), ""), cat);
  // The level tool's rule (level/level_solids.h): a level it would refuse
  // to build is refused here too.
  const std::vector<LevelSolid> solids = SolidsOf(level, o, TankColliderSize(content.fondos.at(kFondosTanque), assets),
                                                  BalloonColliderSize(o, assets));
  if (auto pair = FirstOverlap(solids))
    file.Fail(solids[pair->first].name,
              "overlaps " + solids[pair->second].name + " (two solids may share an edge, not stand inside each other)");
  // Only the last level's win screen offers no next level.
  if (level.ultimoNivel && !last) file.Fail("ultimoNivel", "only the content's last level may be marked true");
  return level;
}

}  // namespace ContentParts
