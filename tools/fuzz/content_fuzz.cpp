#include "content_fuzz.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "content/content_loader.h"
#include "content/content_parts.h"
#include "content/content_ranges.h"
#include "level/level_solids.h"
#include "platform/files.h"
#include "platform/json_text.h"

namespace ContentFuzz {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "content fuzz: %s\n", what.c_str());
  std::abort();
}

// A refusal is one line that begins with the file's name.
void CheckRefusal(const std::string& message, const std::string& file) {
  if (message.rfind(file + ": ", 0) != 0 && message.rfind(file, 0) != 0)
    Broken("a refusal that does not begin with the file: " + message);
  if (message.find('\n') != std::string::npos) Broken("a refusal of more than one line: " + message);
}

void InRange(float v, ContentRange r, const std::string& what) {
  if (!std::isfinite(v) || v < r.low || v > r.high) Broken("taken out of range: " + what + " " + std::to_string(v));
}

void InWorld(Vec3 p, const std::string& what) {
  InRange(p.x, ContentRanges::kWorld, what + ".x");
  InRange(p.y, ContentRanges::kWorld, what + ".y");
  InRange(p.z, ContentRanges::kDepth, what + ".z");
}

void AtMost(std::size_t n, std::size_t limit, const std::string& what) {
  if (n > limit) Broken("taken beyond its limit: " + std::to_string(n) + " " + what);
}

void Index(int i, std::size_t n, const std::string& what) {
  if (i < 0 || static_cast<std::size_t>(i) >= n) Broken("taken outside its catalogue: " + what);
}

// What a level taken by the loader must be.
void CheckLevel(const NivelesSo& n, const Content& content, const AssetRegistry& assets) {
  using namespace LevelLimits;
  const ObjectPollingSO& o = content.objectPollingSO;
  AtMost(n.posicionesBloques.size(), kBlocks, "blocks");
  AtMost(n.posicionesEnemigos.size(), kEnemies, "enemies");
  AtMost(n.posicionesTanques.size(), kTanks, "tanks");
  AtMost(n.posicionesGlobos.size(), kBalloons, "balloons");
  AtMost(n.posicionesObjectosExtras.size(), 5, "candies");
  AtMost(n.posicionesGrassInteractives.size(), kGrass, "grass tufts");
  AtMost(n.posicionesSpriteShapes.size(), kTerrainPieces, "terrain pieces");
  AtMost(n.edgeCollider2DPoints.size(), kEdgeColliders, "edge colliders");
  if (n.posicionesEnemigos.empty()) Broken("a level taken without an enemy");
  for (const auto& b : n.posicionesBloques) {
    InWorld(b.posicionesBloques, "block");
    InRange(b.rotacionesObjectosZ, ContentRanges::kRotation, "block rotation");
    Index(b.tipoDeBloque, o.contenedorTipoBloques.size(), "block type");
  }
  for (const auto& e : n.posicionesEnemigos) {
    InWorld(e.posicionesEnemigos, "enemy");
    Index(e.tipoDeEnemigo, o.contenedorTipoEnemigos.size(), "enemy type");
  }
  for (const auto& t : n.posicionesTanques) {
    InWorld(t.posicionesTanques, "tank");
    InRange(t.rotacionTanques, ContentRanges::kRotation, "tank rotation");
  }
  for (const auto& g : n.posicionesGlobos) {
    InWorld(g.posicionesGlobos, "balloon");
    Index(g.tipoDeGlobo, o.contenedorTiposGlobos.size(), "balloon type");
  }
  for (const auto& x : n.posicionesObjectosExtras) {
    InWorld(x.posicionesObjectosExtras, "candy");
    Index(x.tipoDeObjectosExtras, o.contenedorObjectosExtras.size(), "candy type");
  }
  for (const auto& g : n.posicionesGrassInteractives) {
    InWorld(g.posicionesGrassInteractive, "grass");
    Index(g.tipoGrassInteractive, o.tiposGrassInteractive.size(), "grass type");
  }
  for (const auto& s : n.posicionesSpriteShapes) {
    AtMost(s.posiciones.size(), kControlPoints, "control points");
    if (s.posiciones.size() < 2 || s.leftTangent.size() < s.posiciones.size() ||
        s.rightTangent.size() < s.posiciones.size() || s.indexSprite.size() < s.posiciones.size() ||
        s.shapeTangentMode.size() < s.posiciones.size())
      Broken("a terrain piece taken with lists shorter than its points");
    for (Vec3 p : s.posiciones) InWorld(p, "terrain point");
    for (const auto* tangents : {&s.leftTangent, &s.rightTangent})
      for (Vec3 t : *tangents) {
        InRange(t.x, ContentRanges::kTangent, "tangent");
        InRange(t.y, ContentRanges::kTangent, "tangent");
      }
  }
  for (const auto& e : n.edgeCollider2DPoints) {
    AtMost(e.colliderEdges.size(), kEdgePoints, "edge points");
    if (e.colliderEdges.size() < 2) Broken("an edge collider taken with fewer than 2 points");
    for (std::size_t i = 0; i < e.colliderEdges.size(); ++i) {
      InWorld(e.colliderEdges[i], "edge point");
      if (i > 0 && (e.colliderEdges[i] - e.colliderEdges[i - 1]).Length() < 0.005f)
        Broken("an edge taken shorter than Box2D takes");
    }
  }
  InRange(n.sizeCamera, ContentRanges::kFieldOfView, "sizeCamera");
  InRange(n.minX, ContentRanges::kWorld, "minX");
  InRange(n.maxX, ContentRanges::kWorld, "maxX");
  if (!(n.maxX > n.minX + 1)) Broken("a level taken with no room to pan");
  InWorld(n.posicionHonda, "slingshot");
  const auto solids = SolidsOf(n, o, TankColliderSize(content.fondos.at(kFondosTanque), assets),
                               BalloonColliderSize(o, assets));
  if (FirstOverlap(solids)) Broken("a level taken with solids inside each other");
}

// What a whole content taken by the loader must be, beyond its levels.
void CheckContent(const Content& c, const AssetRegistry& assets) {
  for (const NivelesSo& n : c.contenedorDatos.niveles) CheckLevel(n, c, assets);
  const ObjectPollingSO& o = c.objectPollingSO;
  for (const BloquesSo& b : o.contenedorTipoBloques) {
    if (b.circleColider) InRange(b.circleColiderSize, ContentRanges::kColliderSize, "block radius");
    if (b.boxColider) {
      InRange(b.boxColiderSize.x, ContentRanges::kColliderSize, "block box");
      InRange(b.boxColiderSize.y, ContentRanges::kColliderSize, "block box");
    }
  }
  for (const auto& e : o.contenedorTipoEnemigos) {
    InRange(e.sizeBoxCollider2D.x, ContentRanges::kColliderSize, "enemy box");
    InRange(e.sizeBoxCollider2D.y, ContentRanges::kColliderSize, "enemy box");
  }
  for (const auto& p : o.objectPoolingParticulas)
    if (p.size < 1 || p.size > 1000) Broken("an effect pool taken of " + std::to_string(p.size));
  for (float v : c.balance.potenciaHonda.potenciaMaximaHonda) InRange(v, ContentRanges::kLaunchSpeed, "power");
  for (Vec2 s : c.balance.habilidades.sizePersonaje) InRange(s.x, ContentRanges::kCharacterSize, "character size");
  if (c.contenedorDatos.niveles.empty() || !c.contenedorDatos.niveles.back().ultimoNivel)
    Broken("content taken whose last level is not marked");
  for (std::size_t i = 0; i + 1 < c.contenedorDatos.niveles.size(); ++i)
    if (c.contenedorDatos.niveles[i].ultimoNivel) Broken("content taken with a level marked last too early");
}

// The game's content, loaded once for the level harness.
struct Loaded {
  AssetRegistry assets;
  std::unique_ptr<Content> content;
};

Loaded& GameContent(const std::string& dir) {
  static std::map<std::string, std::unique_ptr<Loaded>> loaded;
  auto& slot = loaded[dir];
  if (!slot) {
    slot = std::make_unique<Loaded>();
    ContentResult r = LoadContent(dir, slot->assets);
    if (!r.ok()) Broken("the game's own content does not load: " + r.error);
    slot->content = std::move(r.content);
  }
  return *slot;
}

// A copy of the game's content with its first three levels, the third
// marked the last and the candy total theirs, in a temporary folder removed
// at exit.
struct Staged {
  std::string dir;
  std::map<std::string, std::string> originals;  // each catalogue file's text
};

std::string ReadText(const std::string& path) {
  FileContent<std::string> t = Files::ReadAllText(path);
  if (!t) Broken(t.error);
  return t.data;
}

void Write(const std::string& path, std::string_view text) {
  if (FileStatus s = Files::WriteAllText(path, text); !s) Broken(s.error);
}

nlohmann::json ReadJson(const std::string& path) {
  JsonText j = ParseJsonText(ReadText(path));
  if (!j.Ok()) Broken(path + ": " + j.Error());
  return std::move(j.value);
}

Staged& StagedContent(const std::string& source) {
  static std::map<std::string, std::unique_ptr<Staged>> staged;
  auto& slot = staged[source];
  if (slot) return *slot;
  slot = std::make_unique<Staged>();
  const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "tirachinas-content-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) Broken("cannot make a temporary folder");
  slot->dir = pattern;
  static std::vector<std::string> made;
  made.push_back(pattern);
  if (made.size() == 1)
    std::atexit([] {
      std::error_code ec;
      for (const std::string& d : made) fs::remove_all(d, ec);
    });
  const fs::path dir = slot->dir;
  fs::create_directory(dir / "levels");
  for (const auto& e : fs::directory_iterator(source))
    if (e.path().extension() == ".json") fs::copy_file(e.path(), dir / e.path().filename());
  fs::create_directory_symlink(fs::absolute(fs::path(source) / "art"), dir / "art");
  int candies = 0;
  for (int n = 1; n <= 3; ++n) {
    const std::string name = "levels/level_00" + std::to_string(n) + ".json";
    nlohmann::json level = ReadJson(source + "/" + name);
    level["ultimoNivel"] = n == 3;
    candies += static_cast<int>(level["posicionesObjectosExtras"].size());
    Write((dir / name).string(), level.dump(1));
  }
  nlohmann::json catalogue = ReadJson((dir / "contenedor_datos.json").string());
  catalogue["cantidaCaramelosTotal"] = candies;
  Write((dir / "contenedor_datos.json").string(), catalogue.dump(1));
  for (const std::string& f : CatalogueFiles())
    if (fs::exists(dir / f)) slot->originals[f] = ReadText((dir / f).string());
  return *slot;
}

}  // namespace

const std::vector<std::string>& CatalogueFiles() {
  static const std::vector<std::string> files{"assets.json",  "fondos.json",           "object_polling.json",
                                              "balance.json", "contenedor_datos.json", "backdrops.json"};
  return files;
}

std::vector<std::string> CatalogueSeeds(const std::string& contentDir) {
  Staged& staged = StagedContent(contentDir);
  std::vector<std::string> seeds;
  for (std::size_t i = 0; i < CatalogueFiles().size(); ++i)
    if (auto it = staged.originals.find(CatalogueFiles()[i]); it != staged.originals.end())
      seeds.push_back(std::string(1, static_cast<char>(i)) + it->second);
  return seeds;
}

bool LevelFile(std::string_view text, const std::string& contentDir) {
  Loaded& game = GameContent(contentDir);
  const std::string shown = "fuzz/levels/level_001.json";
  try {
    ContentFile file(shown, game.assets, text);
    // Read as the last level, which may be marked the last or not.
    const NivelesSo level = ContentParts::ReadLevelFile(file, *game.content, game.assets, true);
    CheckLevel(level, *game.content, game.assets);
    return true;
  } catch (const ContentError& e) {
    CheckRefusal(e.what(), shown);
    return false;
  }
}

bool CatalogueFile(std::string_view input, const std::string& contentDir) {
  if (input.empty()) return false;
  Staged& staged = StagedContent(contentDir);
  const std::string& name = CatalogueFiles()[static_cast<unsigned char>(input[0]) % CatalogueFiles().size()];
  const std::string path = staged.dir + "/" + name;
  Write(path, input.substr(1));
  AssetRegistry assets;
  ContentResult r = LoadContent(staged.dir, assets);
  // The file is put back before any check, so that an abort leaves the
  // copy as it was for the next run of the same process.
  if (auto it = staged.originals.find(name); it != staged.originals.end()) {
    Write(path, it->second);
  } else {
    std::error_code ec;
    fs::remove(path, ec);
  }
  if (!r.ok()) {
    if (r.error.rfind(staged.dir + "/", 0) != 0) Broken("a refusal that names no file of the content: " + r.error);
    CheckRefusal(r.error, r.error.substr(0, r.error.find(": ")));
    return false;
  }
  CheckContent(*r.content, assets);
  return true;
}

}  // namespace ContentFuzz
