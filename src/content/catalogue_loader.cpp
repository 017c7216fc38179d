// balance.json (the balance tables of DatosSO) and contenedor_datos.json (the
// content catalogue without its levels).
#include "content/content_parts.h"
#include "content/content_ranges.h"

namespace ContentParts {

namespace {

constexpr std::size_t kLevelRows = 4;       // character and slingshot levels 1..4
constexpr std::size_t kPriceSteps = 3;      // upgrades from level 1, 2 and 3
constexpr std::size_t kProgressTypes = 15;  // entries of the progress arrays
constexpr std::size_t kRosterSlots = 5;     // slots the match roster cycles through

std::vector<std::int32_t> ReadPrices(ContentRecord& r, const char* key) {
  ContentValue v = r.Field(key);
  auto prices = v.List([](const ContentValue& p) {
    std::int32_t n = p.Int();
    if (n < 0) p.Fail("a price cannot be negative");
    return n;
  });
  CheckLength(v, kPriceSteps, "prices");
  return prices;
}

std::int32_t ReadPrice(ContentRecord& r, const char* key) {
  ContentValue v = r.Field(key);
  std::int32_t n = v.Int();
  if (n < 0) v.Fail("a price cannot be negative");
  return n;
}

template <class F>
auto ReadRows(ContentRecord& r, const char* key, F read) {
  ContentValue v = r.Field(key);
  auto rows = v.List(read);
  CheckLength(v, kLevelRows, "rows");
  return rows;
}

// Readers of a number or a size within a range, for List().
template <const ContentRange& range>
float RangedFloat(const ContentValue& v) {
  return v.Float(range);
}
template <const ContentRange& range>
Vec2 RangedVec2(const ContentValue& v) {
  return v.AsVec2(range);
}
Vec3 CanvasVec3(const ContentValue& v) { return v.AsVec3(ContentRanges::kCanvas, ContentRanges::kCanvas); }
Vec2 CanvasVec2(const ContentValue& v) { return v.AsVec2(ContentRanges::kCanvas); }

Habilidades ReadHabilidades(ContentRecord r) {
  Habilidades h;
  using namespace ContentRanges;
  h.velocidadMaxima = ReadRows(r, "velocidadMaxima", RangedFloat<kSpeedFactor>);
  h.mass = ReadRows(r, "mass", RangedFloat<kMass>);
  h.sizeExplosion = ReadRows(r, "sizeExplosion", RangedVec2<kCharacterSize>);
  h.habilidadBananas = ReadRows(r, "habilidadBananas", [](const ContentValue& v) {
    ContentRecord fan = v.Record();
    HabilidadPersonaje3 row;
    ContentValue directions = fan.Field("direccionY");
    // Each direction throws one pooled object (pool 4).
    CheckAtMost(directions, 64, "directions");
    row.direccionY = directions.List(RangedFloat<kDirection>);
    fan.Done();
    return row;
  });
  h.cantidadVueltas = ReadRows(r, "cantidadVueltas", [](const ContentValue& v) {
    std::int32_t n = v.Int();
    if (n < 0 || n > 100) v.Fail(std::to_string(n) + " is outside 0 to 100 turns");
    return n;
  });
  h.sizePersonaje = ReadRows(r, "sizePersonaje", RangedVec2<kCharacterSize>);
  h.sizeExplosionHabilidad5 = ReadRows(r, "sizeExplosionHabilidad5", RangedVec2<kCharacterSize>);
  r.Done();
  return h;
}

Personajes ReadPersonaje(ContentRecord r) {
  Personajes p;
  ContentValue sprites = r.Field("sprites");
  p.sprites = sprites.List(ContentRead::Sprite);
  CheckAtLeast(sprites, 4, "body sprites (resting, flying, launched, hit)");
  p.colorTrailRenderStart = r.AsRgba8("colorTrailRenderStart");
  p.colorTrailRenderEnd = r.AsRgba8("colorTrailRenderEnd");
  p.spriteExplosion = r.Sprite("spriteExplosion");
  p.spritePersonajesUI = r.Sprite("spritePersonajesUI");
  p.colorFondoCartaUI = r.AsColorF("colorFondoCartaUI");
  p.colorMarcoCartaUI = r.AsColorF("colorMarcoCartaUI");
  r.Done();
  return p;
}

AnimationCurve ReadCurve(ContentRecord r) {
  AnimationCurve curve;
  ContentValue keys = r.Field("keys");
  CheckAtMost(keys, 256, "keys");
  curve.keys = keys.List([](const ContentValue& v) {
    ContentRecord k = v.Record();
    using namespace ContentRanges;
    CurveKey key{k.Float("time", kSeconds), k.Float("value", kCurveValue), k.Float("inTangent", kCurveTangent),
                 k.Float("outTangent", kCurveTangent)};
    k.Done();
    return key;
  });
  for (std::size_t i = 1; i < curve.keys.size(); ++i)
    if (!(curve.keys[i].time > curve.keys[i - 1].time))
      keys.File().Fail(keys.Path() + "[" + std::to_string(i) + "].time", "keys must be in increasing time order");
  r.Done();
  return curve;
}

// A character skin's accessory says what it sits on (ancla: 0 the head, 1
// the eyes) and how wide its fitting part is (anchoBase, world units);
// returns the first.
int CheckAccessory(const ContentValue& v, SpriteRef sprite) {
  const AssetDesc& desc = v.File().Assets().Describe(sprite);
  auto ancla = desc.params.find("ancla");
  auto ancho = desc.params.find("anchoBase");
  if (ancla == desc.params.end() || (ancla->second != 0 && ancla->second != 1) || ancho == desc.params.end() ||
      !(ancho->second > 0))
    v.Fail("\"" + desc.name +
           "\" does not say where it is worn: its manifest entry needs ancla (0 the head, 1 the eyes) and anchoBase "
           "(above 0)");
  return static_cast<int>(ancla->second);
}

// Every sprite of every character says where an accessory worn on `ancla`
// sits on it.
void CheckWearable(const ContentValue& types, const std::vector<Personajes>& personajes, int ancla) {
  const char* keys[2][3] = {{"cabezaX", "cabezaY", "cabezaAncho"}, {"ojosX", "ojosY", "ojosAncho"}};
  const auto& need = keys[ancla == 1 ? 1 : 0];
  for (std::size_t t = 0; t < personajes.size(); ++t)
    for (std::size_t k = 0; k < personajes[t].sprites.size(); ++k) {
      const AssetDesc& desc = types.File().Assets().Describe(personajes[t].sprites[k]);
      for (const char* key : need)
        if (!desc.params.count(key))
          types.File().Fail(types.Path() + "[" + std::to_string(t) + "].sprites[" + std::to_string(k) + "]",
                            "\"" + desc.name + "\" does not say where a skin is worn on it: its manifest entry needs " +
                                need[0] + ", " + need[1] + " and " + need[2]);
    }
}

}  // namespace

void ReadBalance(const std::string& dir, const AssetRegistry& assets, Content& out) {
  ContentFile file(dir + "/balance.json", dir + "/balance.json", assets);
  ContentRecord r(file, file.Root(), "");
  BalanceTables& b = out.balance;
  b.preciosPersonajes = r.List("preciosPersonajes", [](const ContentValue& v) {
    ContentRecord p = v.Record();
    PreciosPersonajes prices;
    prices.preciosMejoraPersonajeCoins = ReadPrices(p, "preciosMejoraPersonajeCoins");
    prices.preciosMejoraPersonajeDiamantes = ReadPrices(p, "preciosMejoraPersonajeDiamantes");
    prices.preciosComprarCartasCoins = ReadPrice(p, "preciosComprarCartasCoins");
    prices.preciosComprarCartasDiamantes = ReadPrice(p, "preciosComprarCartasDiamantes");
    p.Done();
    return prices;
  });
  {
    ContentRecord h = r.Field("preciosMejorasHonda").Record();
    b.preciosMejorasHonda.preciosMejorasHondaCoins = ReadPrices(h, "preciosMejorasHondaCoins");
    b.preciosMejorasHonda.preciosMejorasHondaDiamantes = ReadPrices(h, "preciosMejorasHondaDiamantes");
    h.Done();
  }
  b.habilidades = ReadHabilidades(r.Field("habilidades").Record());
  {
    ContentRecord p = r.Field("PotenciaHonda").Record();
    b.potenciaHonda.potenciaMaximaHonda = ReadRows(p, "potenciaMaximaHonda", RangedFloat<ContentRanges::kLaunchSpeed>);
    p.Done();
  }
  r.Done();
}

void ReadContenedorDatos(const std::string& dir, const AssetRegistry& assets, Content& out) {
  ContentFile file(dir + "/contenedor_datos.json", dir + "/contenedor_datos.json", assets);
  ContentRecord r(file, file.Root(), "");
  ContenedorDatos& c = out.contenedorDatos;

  ContentValue prefaps = r.Field("prefaps");
  c.prefaps = prefaps.List(ContentRead::Template);
  CheckAtLeast(prefaps, 8, "template slots");
  for (std::size_t slot : {0u, 1u, 2u, 6u, 7u})
    if (!c.prefaps[slot].IsSet())
      file.Fail("prefaps[" + std::to_string(slot) + "]", "this template slot is read and needs a name");

  ContentValue cards = r.Field("posicionesBotonesPersonajes");
  c.posicionesBotonesPersonajes = cards.List(CanvasVec3);
  CheckLength(cards, 3, "card positions");
  ContentValue coins = r.Field("posicionesCoinsIniciales");
  c.posicionesCoinsIniciales = coins.List(CanvasVec2);
  CheckLength(coins, 6, "coin positions");

  ContentValue candies = r.Field("cantidaCaramelosTotal");
  c.cantidaCaramelosTotal = candies.Int();
  if (c.cantidaCaramelosTotal < 0) candies.Fail("a number of candies cannot be negative");

  ContentValue types = r.Field("personajes");
  c.personajes = types.List([](const ContentValue& v) { return ReadPersonaje(v.Record()); });
  // The match roster throws from five slots in turn, one object per type.
  CheckAtLeast(types, kRosterSlots, "character types");
  if (c.personajes.size() > kProgressTypes)
    types.Fail(std::to_string(c.personajes.size()) + " character types, but the progress keeps " +
               std::to_string(kProgressTypes));

  std::vector<int> anclas;
  c.skinsPersonajesSprites = r.List("skinsPersonajesSprites", [&anclas](const ContentValue& v) {
    ContentRecord s = v.Record();
    SkinsPersonajesSprites skin{s.Sprite("spriteSkinPersonajeUI"), {}};
    ContentValue worn = s.Field("spriteSkinPersonaje");
    skin.spriteSkinPersonaje = worn.OptionalSprite();
    if (skin.spriteSkinPersonaje.IsValid()) anclas.push_back(CheckAccessory(worn, skin.spriteSkinPersonaje));
    s.Done();
    return skin;
  });
  // Every character must say where each accessory sits on every sprite it
  // shows.
  for (int ancla : anclas) CheckWearable(types, c.personajes, ancla);
  c.skinHondas = r.List("skinHondas", [](const ContentValue& v) {
    ContentRecord s = v.Record();
    SkinsHondaSprites skin;
    skin.spriteSkinHondaUI = s.Sprite("spriteSkinHondaUI");
    skin.spriteSkinHonda = s.OptionalSprite("spriteSkinHonda");
    skin.prefapsHonda = s.Template("prefapsHonda");
    s.Done();
    return skin;
  });
  c.animacionCurve0 = ReadCurve(r.Field("animacionCurve0").Record());
  r.Done();
}

}  // namespace ContentParts
