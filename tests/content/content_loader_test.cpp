// The loader's refusals: each case breaks one thing in a copy of the authored
// content and expects one message naming the file, the record and the field.
#include <gtest/gtest.h>

#include <filesystem>

#include "case_name.h"
#include "content_fixture.h"

namespace {

using nlohmann::json;

struct Broken {
  const char* name;
  const char* file;
  const char* patch;     // an RFC 6902 patch of `file`
  const char* expected;  // a fragment of the message, after "<dir>/<file>: "
};

void PrintTo(const Broken& b, std::ostream* os) { *os << b.name; }

class Refusal : public ::testing::TestWithParam<Broken> {};

TEST_P(Refusal, NamesFileRecordAndField) {
  const Broken& b = GetParam();
  ContentCopy copy;
  copy.Patch(b.file, json::parse(b.patch));
  ContentResult result = copy.Load();
  ASSERT_FALSE(result.ok()) << "loaded although " << b.name;
  EXPECT_EQ(result.content, nullptr);
  std::string prefix = copy.Dir() + "/" + b.file + ": ";
  EXPECT_EQ(result.error.rfind(prefix, 0), 0u) << result.error;
  EXPECT_NE(result.error.find(b.expected), std::string::npos) << result.error;
}

const Broken kBroken[] = {
    // Type indices inside their catalogues.
    {"block type", "levels/level_001.json",
     R"([{"op":"replace","path":"/posicionesBloques/0/tipoDeBloque","value":99}])",
     "posicionesBloques[0].tipoDeBloque: 99 is outside contenedorTipoBloques ("},
    {"enemy type", "levels/level_001.json",
     R"([{"op":"replace","path":"/posicionesEnemigos/1/tipoDeEnemigo","value":-1}])",
     "posicionesEnemigos[1].tipoDeEnemigo: -1 is outside contenedorTipoEnemigos ("},
    {"balloon type", "levels/level_002.json",
     R"([{"op":"replace","path":"/posicionesGlobos/0/tipoDeGlobo","value":2}])",
     "posicionesGlobos[0].tipoDeGlobo: 2 is outside contenedorTiposGlobos (2 entries)"},
    {"extra type", "levels/level_001.json",
     R"([{"op":"replace","path":"/posicionesObjectosExtras/0/tipoDeObjectosExtras","value":7}])",
     "posicionesObjectosExtras[0].tipoDeObjectosExtras: 7 is outside contenedorObjectosExtras"},
    {"grass type", "levels/level_003.json",
     R"([{"op":"replace","path":"/posicionesGrassInteractives/2/tipoGrassInteractive","value":2}])",
     "posicionesGrassInteractives[2].tipoGrassInteractive: 2 is outside tiposGrassInteractive"},
    {"debris sprite", "object_polling.json",
     R"([{"op":"replace","path":"/contenedorTipoBloques/1/spriteParticula","value":4}])",
     "contenedorTipoBloques[1].spriteParticula: 4 is outside the debris sprites"},
    {"edge sprite", "levels/level_001.json",
     R"([{"op":"replace","path":"/posicionesSpriteShapes/0/indexSprite/3","value":2}])",
     "posicionesSpriteShapes[0].indexSprite[3]: 2 is outside the edge sprites of profile \"terreno_pasto\" (2 "
     "entries)"},
    {"tangent mode", "levels/level_002.json",
     R"([{"op":"replace","path":"/posicionesSpriteShapes/0/shapeTangentMode/1","value":3}])",
     "posicionesSpriteShapes[0].shapeTangentMode[1]: 3 is not a tangent mode"},
    // A level needs an enemy; per-point arrays as long as the points.
    {"no enemy", "levels/level_002.json", R"([{"op":"replace","path":"/posicionesEnemigos","value":[]}])",
     "posicionesEnemigos: a level needs at least one enemy"},
    {"short indexSprite", "levels/level_001.json",
     R"([{"op":"remove","path":"/posicionesSpriteShapes/0/indexSprite/0"}])",
     "posicionesSpriteShapes[0].indexSprite: holds 5 entries for 6 control points"},
    {"short leftTangent", "levels/level_003.json",
     R"([{"op":"remove","path":"/posicionesSpriteShapes/1/leftTangent/3"}])",
     "posicionesSpriteShapes[1].leftTangent: holds 3 entries for 4 control points"},
    {"short rightTangent", "levels/level_002.json",
     R"([{"op":"replace","path":"/posicionesSpriteShapes/0/rightTangent","value":[]}])",
     "posicionesSpriteShapes[0].rightTangent: holds 0 entries"},
    {"short shapeTangentMode", "levels/level_002.json",
     R"([{"op":"remove","path":"/posicionesSpriteShapes/0/shapeTangentMode/5"}])",
     "posicionesSpriteShapes[0].shapeTangentMode: holds 5 entries for 6 control points"},
    {"degenerate collider edge", "levels/level_001.json",
     R"([{"op":"add","path":"/edgeCollider2DPoints/0/colliderEdges/1","value":[60, -7.5]}])",
     "edgeCollider2DPoints[0].colliderEdges[1]: the edge from the previous vertex is shorter than 5 mm"},
    {"one-vertex collider", "levels/level_001.json",
     R"([{"op":"replace","path":"/edgeCollider2DPoints/0/colliderEdges","value":[[0,0]]}])",
     "edgeCollider2DPoints[0].colliderEdges: needs at least 2 vertices, found 1"},
    {"camera bounds", "levels/level_001.json", R"([{"op":"replace","path":"/maxX","value":-4.5}])",
     "maxX: must be greater than minX + 1"},
    // Rows of the ability, power and price tables.
    {"ability rows", "balance.json", R"([{"op":"remove","path":"/habilidades/mass/3"}])",
     "habilidades.mass: needs 4 rows, found 3"},
    {"fan rows", "balance.json", R"([{"op":"add","path":"/habilidades/habilidadBananas/-","value":{"direccionY":[]}}])",
     "habilidades.habilidadBananas: needs 4 rows, found 5"},
    {"power rows", "balance.json", R"([{"op":"add","path":"/PotenciaHonda/potenciaMaximaHonda/-","value":31}])",
     "PotenciaHonda.potenciaMaximaHonda: needs 4 rows, found 5"},
    {"character prices", "balance.json",
     R"([{"op":"remove","path":"/preciosPersonajes/4/preciosMejoraPersonajeDiamantes/2"}])",
     "preciosPersonajes[4].preciosMejoraPersonajeDiamantes: needs 3 prices, found 2"},
    {"slingshot prices", "balance.json",
     R"([{"op":"add","path":"/preciosMejorasHonda/preciosMejorasHondaCoins/-","value":1}])",
     "preciosMejorasHonda.preciosMejorasHondaCoins: needs 3 prices, found 4"},
    {"negative price", "balance.json",
     R"([{"op":"replace","path":"/preciosPersonajes/0/preciosComprarCartasCoins","value":-5}])",
     "preciosPersonajes[0].preciosComprarCartasCoins: a price cannot be negative"},
    {"one price record per type", "balance.json", R"([{"op":"remove","path":"/preciosPersonajes/14"}])",
     "preciosPersonajes: 14 price records for 15 character types"},
    // The catalogue's fixed sizes.
    {"body sprites", "contenedor_datos.json", R"([{"op":"remove","path":"/personajes/2/sprites/3"}])",
     "personajes[2].sprites: needs at least 4 body sprites"},
    {"template slots", "contenedor_datos.json", R"([{"op":"remove","path":"/prefaps/7"}])",
     "prefaps: needs at least 8 template slots, found 7"},
    {"read slot unnamed", "contenedor_datos.json", R"([{"op":"replace","path":"/prefaps/2","value":""}])",
     "prefaps[2]: this template slot is read and needs a name"},
    {"card positions", "contenedor_datos.json", R"([{"op":"remove","path":"/posicionesBotonesPersonajes/0"}])",
     "posicionesBotonesPersonajes: needs 3 card positions, found 2"},
    {"coin positions", "contenedor_datos.json", R"([{"op":"add","path":"/posicionesCoinsIniciales/-","value":[0,0]}])",
     "posicionesCoinsIniciales: needs 6 coin positions, found 7"},
    {"more candies than a match records", "levels/level_003.json",
     R"([{"op":"copy","from":"/posicionesObjectosExtras/0","path":"/posicionesObjectosExtras/-"},
       {"op":"copy","from":"/posicionesObjectosExtras/0","path":"/posicionesObjectosExtras/-"},
       {"op":"copy","from":"/posicionesObjectosExtras/0","path":"/posicionesObjectosExtras/-"}])",
     "posicionesObjectosExtras: 6 extra objects, but a match records 5 candies"},
    // The match roster cycles through five slots.
    {"fewer types than the roster cycles", "contenedor_datos.json",
     R"([{"op":"remove","path":"/personajes/4"},{"op":"remove","path":"/personajes/4"},{"op":"remove","path":"/personajes/4"},
       {"op":"remove","path":"/personajes/4"},{"op":"remove","path":"/personajes/4"},{"op":"remove","path":"/personajes/4"},
       {"op":"remove","path":"/personajes/4"},{"op":"remove","path":"/personajes/4"},{"op":"remove","path":"/personajes/4"},
       {"op":"remove","path":"/personajes/4"},{"op":"remove","path":"/personajes/4"}])",
     "personajes: needs at least 5 character types, found 4"},
    {"more types than the progress keeps", "contenedor_datos.json",
     R"([{"op":"copy","from":"/personajes/0","path":"/personajes/-"}])",
     "personajes: 16 character types, but the progress keeps 15"},
    {"candy total", "contenedor_datos.json", R"([{"op":"replace","path":"/cantidaCaramelosTotal","value":99}])",
     "cantidaCaramelosTotal: 99, but the levels place 6 candies"},
    {"curve order", "contenedor_datos.json", R"([{"op":"replace","path":"/animacionCurve0/keys/1/time","value":0}])",
     "animacionCurve0.keys[1].time: keys must be in increasing time order"},
    // Enemy sprites, balloon frames, effect pools.
    {"enemy sprites", "object_polling.json", R"([{"op":"remove","path":"/contenedorTipoEnemigos/2/spriteEnemigos/3"}])",
     "contenedorTipoEnemigos[2].spriteEnemigos: needs at least 4 sprites"},
    {"pool tag twice", "object_polling.json", R"([{"op":"replace","path":"/objectPoolingParticulas/5/tag","value":0}])",
     "objectPoolingParticulas[5].tag: tag 0 is defined twice"},
    {"pool tag missing", "object_polling.json",
     R"([{"op":"replace","path":"/objectPoolingParticulas/5/tag","value":99}])",
     "objectPoolingParticulas: no effect pool has tag 5"},
    {"pool 1 out of position", "object_polling.json",
     R"([{"op":"move","from":"/objectPoolingParticulas/1","path":"/objectPoolingParticulas/2"}])",
     "objectPoolingParticulas[1].tag: the definition at position 1 must be that of tag 1, found tag 2"},
    {"pool 4 out of position", "object_polling.json",
     R"([{"op":"move","from":"/objectPoolingParticulas/4","path":"/objectPoolingParticulas/-"}])",
     "objectPoolingParticulas[4].tag: the definition at position 4 must be that of tag 4, found tag 5"},
    {"empty pool", "object_polling.json", R"([{"op":"replace","path":"/objectPoolingParticulas/3/size","value":0}])",
     "objectPoolingParticulas[3].size: an effect pool needs at least 1 copy"},
    {"builder template slots", "object_polling.json", R"([{"op":"remove","path":"/prefaps/6"}])",
     "prefaps: needs at least 7 templates"},
    {"unknown balloon animation", "object_polling.json",
     R"([{"op":"replace","path":"/contenedorTiposGlobos/1","value":"globo_verde"}])",
     "contenedorTiposGlobos[1]: no frame animation named \"globo_verde\" in fondos.json"},
    {"dissolve parameter", "object_polling.json",
     R"([{"op":"replace","path":"/shadersSo/materialSpriteDesaparecer","value":"grass_interactive"}])",
     "shadersSo.materialSpriteDesaparecer: material \"grass_interactive\" does not declare the parameter "
     "\"_DissolveSpriteDesaparecer\""},
    {"block without collider", "object_polling.json",
     R"([{"op":"replace","path":"/contenedorTipoBloques/0/boxColider","value":false}])",
     "contenedorTipoBloques[0].boxColider: a block type must enable at least one"},
    {"collider size", "object_polling.json",
     R"([{"op":"replace","path":"/contenedorTipoBloques/3/circleColiderSize","value":0}])",
     "contenedorTipoBloques[3].circleColiderSize: 0 must be greater than 0"},
    // Unknown asset names.
    {"unknown sprite", "object_polling.json",
     R"([{"op":"replace","path":"/contenedorTipoBloques/0/spriteBase","value":"nada"}])",
     "contenedorTipoBloques[0].spriteBase: no sprite named \"nada\" in assets.json"},
    {"unknown profile", "levels/level_003.json",
     R"([{"op":"replace","path":"/posicionesSpriteShapes/1/spriteShapeRender","value":"terreno_nieve"}])",
     "posicionesSpriteShapes[1].spriteShapeRender: no terrain profile named \"terreno_nieve\""},
    {"unknown material", "object_polling.json", R"([{"op":"replace","path":"/shadersSo/materialAgua","value":"lava"}])",
     "shadersSo.materialAgua: no material named \"lava\""},
    {"unknown portrait", "contenedor_datos.json",
     R"([{"op":"replace","path":"/personajes/9/spritePersonajesUI","value":""}])",
     "personajes[9].spritePersonajesUI: no sprite named \"\""},
    // Wrong JSON types, missing and unknown keys.
    {"number as string", "levels/level_001.json", R"([{"op":"replace","path":"/sizeCamera","value":"108"}])",
     "sizeCamera: expected a number, found a string"},
    {"flag as number", "levels/level_002.json",
     R"([{"op":"replace","path":"/posicionesBloques/2/isKinematic","value":1}])",
     "posicionesBloques[2].isKinematic: expected true or false, found an integer"},
    {"hanging flag as number", "levels/level_002.json",
     R"([{"op":"add","path":"/posicionesBloques/1/colgado","value":1}])",
     "posicionesBloques[1].colgado: expected true or false, found an integer"},
    {"fractional index", "levels/level_001.json",
     R"([{"op":"replace","path":"/posicionesBloques/0/tipoDeBloque","value":1.5}])",
     "posicionesBloques[0].tipoDeBloque: expected an integer, found the number 1.5"},
    {"short vector", "levels/level_001.json", R"([{"op":"replace","path":"/posicionHonda","value":[1]}])",
     "posicionHonda: expected [x, y, z] or [x, y], found [1]"},
    {"vector element", "levels/level_001.json",
     R"([{"op":"replace","path":"/posicionesBloques/0/posicionesBloques/1","value":null}])",
     "posicionesBloques[0].posicionesBloques[1]: expected a number, found null"},
    {"list as object", "levels/level_001.json", R"([{"op":"replace","path":"/posicionesTanques","value":{}}])",
     "posicionesTanques: expected an array, found an object"},
    {"byte colour", "contenedor_datos.json",
     R"([{"op":"replace","path":"/personajes/0/colorTrailRenderStart","value":[300,0,0,255]}])",
     "personajes[0].colorTrailRenderStart[0]: 300 is outside 0 to 255"},
    {"float colour", "fondos.json", R"([{"op":"replace","path":"/explosiones/colorSprites","value":[1,0.5,1.5,1]}])",
     "explosiones.colorSprites[2]: 1.5 is outside 0 to 1"},
    {"hex colour", "contenedor_datos.json",
     R"([{"op":"replace","path":"/personajes/1/colorMarcoCartaUI","value":"#12345"}])",
     "personajes[1].colorMarcoCartaUI: expected a colour \"#rrggbb\" or \"#rrggbbaa\""},
    {"missing key", "levels/level_003.json", R"([{"op":"remove","path":"/nivelMapa"}])", "nivelMapa: missing field"},
    {"missing nested key", "balance.json", R"([{"op":"remove","path":"/habilidades/sizePersonaje"}])",
     "habilidades.sizePersonaje: missing field"},
    {"misspelt optional key", "object_polling.json",
     R"([{"op":"move","from":"/contenedorTipoBloques/0/damage","path":"/contenedorTipoBloques/0/damge"}])",
     "contenedorTipoBloques[0].damge: unknown field"},
    {"not an object", "fondos.json", R"([{"op":"replace","path":"/globo_rojo","value":[]}])",
     "globo_rojo: expected an object, found an array"},
    {"last level unmarked", "levels/level_003.json", R"([{"op":"replace","path":"/ultimoNivel","value":false}])",
     "ultimoNivel: the last level must be marked true"},
    // The manifest.
    {"missing art", "assets.json", R"([{"op":"replace","path":"/sprites/moneda/source","value":"art/ui/monedas.svg"}])",
     "sprites.moneda.source: \"art/ui/monedas.svg\" is not a file in the content folder"},
    {"art outside the folder", "assets.json",
     R"([{"op":"replace","path":"/sprites/moneda/source","value":"../assets.json"}])",
     "sprites.moneda.source: \"../assets.json\" is not a path inside the content folder"},
    {"absolute art path", "assets.json", R"([{"op":"replace","path":"/sprites/moneda/source","value":"/etc/passwd"}])",
     "sprites.moneda.source: \"/etc/passwd\" is not a path inside the content folder"},
    {"art of unknown kind", "assets.json",
     R"([{"op":"replace","path":"/sprites/moneda/source","value":"balance.json"}])",
     "sprites.moneda.source: \"balance.json\" is not one of .svg, .png"},
    {"profile without edges", "assets.json",
     R"([{"op":"replace","path":"/profiles/terreno_arena/parts","value":["relleno_arena"]}])",
     "profiles.terreno_arena.parts: a terrain profile needs a fill sprite and at least one edge sprite"},
    {"profile part unknown", "assets.json",
     R"([{"op":"add","path":"/profiles/terreno_arena/parts/-","value":"borde_nieve"}])",
     "profiles.terreno_arena.parts[2]: no sprite named \"borde_nieve\""},
    {"clip voice", "assets.json", R"([{"op":"replace","path":"/clips/ui_1_boton/source","value":"synth:"}])",
     "clips.ui_1_boton.source: a synthesised clip names its voice"},
    {"clip parameter", "assets.json",
     R"([{"op":"replace","path":"/clips/ui_0_cartas_siguientes/params/frequency","value":"alto"}])",
     "clips.ui_0_cartas_siguientes.params.frequency: expected a number, found a string"},
    // Backdrop layers.
    {"backdrop sprite", "backdrops.json", R"([{"op":"replace","path":"/maps/1/layers/2/sprite","value":"nada"}])",
     "maps[1].layers[2].sprite: no sprite named \"nada\""},
    {"backdrop scroll", "backdrops.json", R"([{"op":"replace","path":"/maps/0/layers/3/scrollX","value":-0.5}])",
     "maps[0].layers[3].scrollX: -0.5 is outside 0 to 2"},
    {"backdrop spacing", "backdrops.json", R"([{"op":"add","path":"/maps/0/layers/5/spacing","value":0.01}])",
     "maps[0].layers[5].spacing: copies must stand at least 1 unit apart"},
    {"backdrop field misspelt", "backdrops.json", R"([{"op":"add","path":"/maps/0/layers/4/drfit","value":1}])",
     "maps[0].layers[4].drfit: unknown field"},
};

INSTANTIATE_TEST_SUITE_P(Content, Refusal, ::testing::ValuesIn(kBroken), PrintedName());

TEST(ContentLoader, MessageNamesFileRecordFieldAndCatalogueSize) {
  ContentCopy copy;
  copy.Patch("levels/level_002.json",
             json::parse(R"([{"op":"replace","path":"/posicionesBloques/3/tipoDeBloque","value":21}])"));
  EXPECT_EQ(copy.Load().error, copy.Dir() +
                                   "/levels/level_002.json: posicionesBloques[3].tipoDeBloque: "
                                   "21 is outside contenedorTipoBloques (21 entries)");
}

TEST(ContentLoader, RefusesBrokenAndMissingFiles) {
  {
    ContentCopy copy;
    copy.WriteRaw("levels/level_002.json", "{\"posicionesBloques\": [");
    std::string error = copy.Load().error;
    EXPECT_EQ(error.rfind(copy.Dir() + "/levels/level_002.json: not valid JSON", 0), 0u) << error;
  }
  {
    ContentCopy copy;
    std::filesystem::remove(copy.Path("balance.json"));
    EXPECT_EQ(copy.Load().error, copy.Dir() + "/balance.json: the file is missing");
  }
}

TEST(ContentLoader, RefusesLevelFilesOutOfSequence) {
  struct Case {
    const char* from;
    const char* to;
    const char* expected;
  };
  for (Case c :
       {Case{"level_002.json", "level_004.json", "/levels/level_003.json: levels are numbered 1, 2, 3"},
        Case{"level_001.json", "nivel_1.json", "/levels/nivel_1.json: a level file is named level_NNN.json"},
        Case{"level_003.json", "level_02.json", "/levels/level_02.json: a level file is named level_NNN.json"}}) {
    ContentCopy copy;
    std::filesystem::rename(copy.Path(std::string("levels/") + c.from), copy.Path(std::string("levels/") + c.to));
    std::string error = copy.Load().error;
    EXPECT_NE(error.find(copy.Dir() + c.expected), std::string::npos) << c.from << " -> " << c.to << ": " << error;
  }
}

// Optional fields take their defaults; short forms read as documented.
TEST(ContentLoader, ReadsDefaultsAndShortForms) {
  ContentCopy copy;
  copy.Patch("object_polling.json", json::parse(R"([{"op":"remove","path":"/contenedorTipoBloques/2/damage"}])"));
  copy.Patch("levels/level_001.json", json::parse(R"([
    {"op":"replace","path":"/posicionesBloques/0/posicionesBloques","value":[14, -7.5]},
    {"op":"replace","path":"/spriteTutorial","value":""}])"));
  copy.Patch("contenedor_datos.json", json::parse(R"([
    {"op":"replace","path":"/personajes/0/colorTrailRenderStart","value":"#ff8000"},
    {"op":"replace","path":"/personajes/0/colorTrailRenderEnd","value":[1, 2, 3, 4]},
    {"op":"replace","path":"/personajes/0/colorFondoCartaUI","value":"#33669980"}])"));
  ContentResult result = copy.Load();
  ASSERT_TRUE(result.ok()) << result.error;
  const Content& c = *result.content;
  EXPECT_EQ(c.objectPollingSO.contenedorTipoBloques[2].damage, 5);
  const NivelesSo& first = c.contenedorDatos.niveles[0];
  EXPECT_EQ(first.posicionesBloques[0].posicionesBloques, (Vec3{14, -7.5f, 0}));
  EXPECT_FALSE(first.spriteTutorial.IsValid());
  const Personajes& p = c.contenedorDatos.personajes[0];
  EXPECT_EQ(p.colorTrailRenderStart, (ColorRgba8{255, 128, 0, 255}));
  EXPECT_EQ(p.colorTrailRenderEnd, (ColorRgba8{1, 2, 3, 4}));
  EXPECT_EQ(p.colorFondoCartaUI, (ColorF{0x33 / 255.f, 0x66 / 255.f, 0x99 / 255.f, 0x80 / 255.f}));
  // Names resolve to the handles of the manifest.
  EXPECT_EQ(p.sprites[0], copy.Assets().Sprite("personaje_00_reposo"));
  EXPECT_EQ(copy.Assets().Describe(p.sprites[0]).source, "art/personajes/personaje_00_reposo.svg");
}

}  // namespace
