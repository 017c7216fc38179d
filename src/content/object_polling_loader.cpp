// fondos.json (named FondosSo assets) and object_polling.json (the level
// builder's catalogues, pool definitions and materials).
#include <set>

#include "content/content_parts.h"
#include "content/content_ranges.h"

namespace ContentParts {

namespace {

// Copies of one effect the match makes at its start.
constexpr int kMostPooled = 1000;

// A collider's size, or a circle's radius: in range when the collider is
// enabled (a disabled one's size is never read, and 0 there is the norm).
float ColliderRadius(const ContentValue& v, bool enabled) {
  return enabled ? v.Float(ContentRanges::kColliderSize) : v.Float();
}
Vec2 ColliderBox(const ContentValue& v, bool enabled) {
  return enabled ? v.AsVec2(ContentRanges::kColliderSize) : v.AsVec2();
}

FondosSo ReadFondosSo(ContentRecord r) {
  FondosSo f;
  ContentValue frames = r.Field("fondos");
  CheckAtMost(frames, 1000, "frames");
  f.fondos = frames.List(ContentRead::Sprite);
  f.spriteDefault = r.OptionalSprite("spriteDefault");
  f.spriteDefault2 = r.OptionalSprite("spriteDefault2");
  ContentValue speed = r.Field("velociadExplosion");
  f.velociadExplosion = speed.Float(ContentRanges::kSeconds);
  f.colorSprites = r.AsColorF("colorSprites");
  r.Done();
  return f;
}

BloquesSo ReadBloque(ContentRecord r, std::size_t debrisCount) {
  BloquesSo b;
  b.spriteBase = r.Sprite("spriteBase");
  b.spriteDamage = r.Sprite("spriteDamage");
  for (auto [key, field] :
       {std::pair{"audioImpacto", &b.audioImpacto}, std::pair{"audioexplosion", &b.audioexplosion}}) {
    ContentValue v = r.Field(key);
    *field = v.Int();
    if (*field < 0) v.Fail("a sound number cannot be negative");
  }
  b.polyColider = r.Bool("polyColider");
  b.circleColider = r.Bool("circleColider");
  ContentValue radius = r.Field("circleColiderSize");
  b.circleColiderSize = ColliderRadius(radius, b.circleColider);
  b.boxColider = r.Bool("boxColider");
  b.boxColiderSize = ColliderBox(r.Field("boxColiderSize"), b.boxColider);
  if (!b.polyColider && !b.circleColider && !b.boxColider)
    r.Fail("boxColider", "a block type must enable at least one of polyColider, circleColider, boxColider");
  if (r.Has("damage")) {
    ContentValue damage = r.Field("damage");
    b.damage = damage.Int();
    if (b.damage < 0) damage.Fail("the break threshold cannot be negative");
  }
  ContentValue particle = r.Field("spriteParticula");
  b.spriteParticula = particle.Int();
  CheckIndex(particle, debrisCount,
             std::string("the debris sprites (fondos.json ") + kFondosParticulasBloques + ".fondos)");
  if (r.Has("spriteSujecion")) b.spriteSujecion = r.OptionalSprite("spriteSujecion");
  r.Done();
  return b;
}

TiposDeEnemigos ReadEnemigo(ContentRecord r) {
  TiposDeEnemigos e;
  ContentValue sprites = r.Field("spriteEnemigos");
  e.spriteEnemigos = sprites.List(ContentRead::Sprite);
  CheckAtLeast(sprites, 4, "sprites (body, two idle eyes, hit eyes)");
  e.colorExplosion = r.AsRgba8("colorExplosion");
  e.sizeBoxCollider2D = ColliderBox(r.Field("sizeBoxCollider2D"), true);
  r.Done();
  return e;
}

ObjectosExtrasSo ReadExtra(ContentRecord r) {
  ObjectosExtrasSo x;
  x.spriteBase = r.Sprite("spriteBase");
  x.circleColider = r.Bool("circleColider");
  x.circleColiderSize = ColliderRadius(r.Field("circleColiderSize"), x.circleColider);
  x.boxColider = r.Bool("boxColider");
  x.boxColiderSize = ColliderBox(r.Field("boxColiderSize"), x.boxColider);
  if (!x.circleColider && !x.boxColider)
    r.Fail("boxColider", "an extra object must enable circleColider or boxColider, or it cannot be taken");
  r.Done();
  return x;
}

TiposGrassInteractive ReadGrass(ContentRecord r) {
  TiposGrassInteractive g;
  g.sprite = r.Sprite("sprite");
  g.sizeBoxCollider = ColliderBox(r.Field("sizeBoxCollider"), true);
  r.Done();
  return g;
}

ObjectPoolingParticulas ReadPool(ContentRecord r) {
  ObjectPoolingParticulas p;
  p.tag = r.Int("tag");
  ContentValue prefap = r.Field("prefap");
  p.prefap = prefap.Template();
  if (!p.prefap.IsSet()) prefap.Fail("an effect pool needs a template");
  ContentValue size = r.Field("size");
  p.size = size.Int();
  if (p.size < 1) size.Fail("an effect pool needs at least 1 copy, or a spawn finds nothing to take");
  if (p.size > kMostPooled)
    size.Fail(std::to_string(p.size) + " copies, more than the " + std::to_string(kMostPooled) +
              " an effect pool may hold");
  r.Done();
  return p;
}

// The pools are found by tag and, for tags 1 and 4, also by array position.
void CheckPools(const ContentValue& pools, const std::vector<ObjectPoolingParticulas>& defs) {
  std::set<int> seen;
  for (std::size_t i = 0; i < defs.size(); ++i) {
    if (!seen.insert(defs[i].tag).second)
      pools.File().Fail(pools.Path() + "[" + std::to_string(i) + "].tag",
                        "tag " + std::to_string(defs[i].tag) + " is defined twice");
  }
  for (int tag = 0; tag <= 5; ++tag)
    if (!seen.count(tag)) pools.Fail("no effect pool has tag " + std::to_string(tag) + " (tags 0 to 5 are needed)");
  for (std::size_t pos : {1u, 4u}) {
    if (defs[pos].tag != static_cast<int>(pos))
      pools.File().Fail(pools.Path() + "[" + std::to_string(pos) + "].tag",
                        "the definition at position " + std::to_string(pos) + " must be that of tag " +
                            std::to_string(pos) + ", found tag " + std::to_string(defs[pos].tag));
  }
}

ShadersSo ReadShaders(ContentRecord r) {
  ShadersSo s;
  auto withParam = [&](const char* key, const char* param) {
    ContentValue v = r.Field(key);
    MaterialRef m = v.Material();
    const AssetDesc& desc = v.File().Assets().Describe(m);
    if (!desc.params.count(param))
      v.Fail("material \"" + desc.name + "\" does not declare the parameter \"" + param + "\"");
    return m;
  };
  s.materialSpriteDesaparecer = withParam("materialSpriteDesaparecer", "_DissolveSpriteDesaparecer");
  s.materialGrassInteractive = withParam("materialGrassInteractive", "_DissolveGrassInteractive");
  s.materialAgua = r.Material("materialAgua");
  s.materialNubes = r.Material("materialNubes");
  s.materialFondo = r.Material("materialFondo");
  r.Done();
  return s;
}

}  // namespace

void ReadFondos(const std::string& dir, const AssetRegistry& assets, Content& out) {
  ContentFile file(dir + "/fondos.json", dir + "/fondos.json", assets);
  if (!file.Root().is_object()) file.Fail("", "expected an object of named frame animations");
  for (auto it = file.Root().begin(); it != file.Root().end(); ++it)
    out.fondos[it.key()] = ReadFondosSo(ContentRecord(file, it.value(), it.key()));
  if (!out.fondos.count(kFondosParticulasBloques))
    file.Fail("", std::string("missing the blocks' debris sprite list \"") + kFondosParticulasBloques + "\"");
  if (!out.fondos.count(kFondosTanque))
    file.Fail("", std::string("missing the tank's frame animation \"") + kFondosTanque + "\"");
}

void ReadObjectPolling(const std::string& dir, const AssetRegistry& assets, Content& out) {
  ContentFile file(dir + "/object_polling.json", dir + "/object_polling.json", assets);
  ContentRecord r(file, file.Root(), "");
  ObjectPollingSO& o = out.objectPollingSO;

  ContentValue prefaps = r.Field("prefaps");
  o.prefaps = prefaps.List(ContentRead::Template);
  CheckAtLeast(prefaps, 7, "templates (block, enemy, tank, balloon, extra object, grass, terrain)");
  for (std::size_t i = 0; i < o.prefaps.size(); ++i)
    if (!o.prefaps[i].IsSet())
      file.Fail("prefaps[" + std::to_string(i) + "]", "every template slot is read and needs a name");

  std::size_t debris = out.fondos.at(kFondosParticulasBloques).fondos.size();
  o.contenedorTipoBloques = r.List("contenedorTipoBloques",
                                   [&](const ContentValue& v) { return ReadBloque(v.Record(), debris); });
  o.contenedorTipoEnemigos = r.List("contenedorTipoEnemigos",
                                    [](const ContentValue& v) { return ReadEnemigo(v.Record()); });
  o.contenedorTiposGlobos = r.List("contenedorTiposGlobos", [&](const ContentValue& v) {
    std::string name = v.String();
    auto it = out.fondos.find(name);
    if (it == out.fondos.end()) v.Fail("no frame animation named \"" + name + "\" in fondos.json");
    if (it->second.fondos.empty()) v.Fail("balloon type \"" + name + "\" has no frames (fondos needs at least one)");
    return it->second;
  });
  o.contenedorObjectosExtras = r.List("contenedorObjectosExtras",
                                      [](const ContentValue& v) { return ReadExtra(v.Record()); });
  o.tiposGrassInteractive = r.List("tiposGrassInteractive",
                                   [](const ContentValue& v) { return ReadGrass(v.Record()); });
  ContentValue pools = r.Field("objectPoolingParticulas");
  o.objectPoolingParticulas = pools.List([](const ContentValue& v) { return ReadPool(v.Record()); });
  CheckPools(pools, o.objectPoolingParticulas);
  o.shadersSo = ReadShaders(r.Field("shadersSo").Record());
  o.contenedorDatos = &out.contenedorDatos;
  r.Done();
}

}  // namespace ContentParts
