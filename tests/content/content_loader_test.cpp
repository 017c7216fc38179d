// The loader's refusals: each case breaks one thing in a copy of the authored
// content and expects one message naming the file, the record and the field.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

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
     "posicionesObjectosExtras: 6 extra objects (candies), more than the 5 allowed"},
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
    // A character skin's accessory says where it is worn, and every
    // character's sprite where it sits.
    {"skin worn nowhere", "contenedor_datos.json",
     R"([{"op":"replace","path":"/skinsPersonajesSprites/1/spriteSkinPersonaje","value":"moneda"}])",
     "skinsPersonajesSprites[1].spriteSkinPersonaje: \"moneda\" does not say where it is worn"},
    {"character without a place for skins", "contenedor_datos.json",
     R"([{"op":"replace","path":"/personajes/3/sprites/2","value":"moneda"}])",
     "personajes[3].sprites[2]: \"moneda\" does not say where a skin is worn on it: its manifest entry needs "
     "cabezaX, cabezaY and cabezaAncho"},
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
     "contenedorTipoBloques[3].circleColiderSize: 0 is outside 0.01 to 50"},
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
    // Numbers that would stop the physics or the drawing: every authored
    // number that reaches them has a range.
    {"enemy far away", "levels/level_001.json",
     R"([{"op":"replace","path":"/posicionesEnemigos/0/posicionesEnemigos/0","value":3.4e38}])",
     "posicionesEnemigos[0].posicionesEnemigos[0]: 3.4e+38 is outside -500 to 500"},
    {"edge point far away", "levels/level_002.json",
     R"([{"op":"replace","path":"/edgeCollider2DPoints/0/colliderEdges/3/1","value":1e38}])",
     "edgeCollider2DPoints[0].colliderEdges[3][1]: 1e+38 is outside -500 to 500"},
    {"tangent", "levels/level_001.json",
     R"([{"op":"replace","path":"/posicionesSpriteShapes/0/rightTangent/1/0","value":1e6}])",
     "posicionesSpriteShapes[0].rightTangent[1][0]: 1000000.0 is outside -100 to 100"},
    {"block depth", "levels/level_003.json",
     R"([{"op":"replace","path":"/posicionesBloques/2/posicionesBloques/2","value":-10}])",
     "posicionesBloques[2].posicionesBloques[2]: -10 is outside -5 to 5"},
    {"rotation", "levels/level_002.json",
     R"([{"op":"replace","path":"/posicionesBloques/1/rotacionesObjectosZ","value":1e9}])",
     "posicionesBloques[1].rotacionesObjectosZ: 1000000000.0 is outside -360 to 360"},
    {"field of view", "levels/level_001.json", R"([{"op":"replace","path":"/sizeCamera","value":179}])",
     "sizeCamera: 179 is outside 10 to 170"},
    {"sprite width", "assets.json", R"([{"op":"replace","path":"/sprites/moneda/params/width","value":1e30}])",
     "sprites.moneda.params.width: 1e+30 is outside 0.01 to 4096"},
    {"sprite width of 0", "assets.json", R"([{"op":"replace","path":"/sprites/moneda/params/width","value":0}])",
     "sprites.moneda.params.width: 0 is outside 0.01 to 4096"},
    {"sprite parameter misspelt", "assets.json", R"([{"op":"add","path":"/sprites/moneda/params/widht","value":1}])",
     "sprites.moneda.params.widht: not a parameter of this kind of asset (width, height, pivotX, pivotY, pixels, "
     "cabezaX, cabezaY, "
     "cabezaAncho, ojosX, ojosY, ojosAncho, ancla, anchoBase)"},
    {"profile detail", "assets.json", R"([{"op":"add","path":"/profiles/terreno_arena/params/detail","value":100000}])",
     "profiles.terreno_arena.params.detail: 100000 is outside 1 to 64"},
    {"enemy collider", "object_polling.json",
     R"([{"op":"replace","path":"/contenedorTipoEnemigos/0/sizeBoxCollider2D","value":[1e-30,1]}])",
     "contenedorTipoEnemigos[0].sizeBoxCollider2D[0]: 1e-30 is outside 0.01 to 50"},
    {"effect pool size", "object_polling.json",
     R"([{"op":"replace","path":"/objectPoolingParticulas/2/size","value":100000000}])",
     "objectPoolingParticulas[2].size: 100000000 copies, more than the 1000 an effect pool may hold"},
    {"character size", "balance.json", R"([{"op":"replace","path":"/habilidades/sizePersonaje/2","value":[1e30,1]}])",
     "habilidades.sizePersonaje[2][0]: 1e+30 is outside 0.01 to 50"},
    {"launch speed", "balance.json", R"([{"op":"replace","path":"/PotenciaHonda/potenciaMaximaHonda/0","value":1e20}])",
     "PotenciaHonda.potenciaMaximaHonda[0]: 1e+20 is outside 0.01 to 200"},
    {"card position", "contenedor_datos.json",
     R"([{"op":"replace","path":"/posicionesBotonesPersonajes/1/0","value":1e9}])",
     "posicionesBotonesPersonajes[1][0]: 1000000000.0 is outside -4000 to 4000"},
    {"animation frame time", "fondos.json", R"([{"op":"replace","path":"/explosiones/velociadExplosion","value":1e9}])",
     "explosiones.velociadExplosion: 1000000000.0 is outside 0 to 60"},
    // Objects that stand inside each other, by the level tool's rule.
    {"blocks overlapping", "levels/level_001.json",
     R"([{"op":"copy","from":"/posicionesBloques/0","path":"/posicionesBloques/-"}])",
     "posicionesBloques[0]: overlaps posicionesBloques[7]"},
    {"enemy inside a block", "levels/level_002.json",
     R"([{"op":"replace","path":"/posicionesEnemigos/0/posicionesEnemigos","value":[14,-7.5,0]},
       {"op":"replace","path":"/posicionesBloques/0/posicionesBloques","value":[14,-7.5,0]}])",
     "posicionesBloques[0]: overlaps posicionesEnemigos[0]"},
    // Faults that loaded without a word.
    {"last level marked early", "levels/level_001.json", R"([{"op":"replace","path":"/ultimoNivel","value":true}])",
     "ultimoNivel: only the content's last level may be marked true"},
    {"clip of no voice", "assets.json", R"([{"op":"replace","path":"/clips/ui_1_boton/source","value":"synth:nope"}])",
     "clips.ui_1_boton.source: \"synth:nope\" names no voice of the synthesiser"},
    {"clip too long", "assets.json",
     R"([{"op":"replace","path":"/clips/efecto_00_elastico/params/duration","value":1e9}])",
     "clips.efecto_00_elastico.params.duration: 1e+09 is outside 0.001 to 10"},
    {"clip of negative length", "assets.json",
     R"([{"op":"replace","path":"/clips/efecto_00_elastico/params/duration","value":-1}])",
     "clips.efecto_00_elastico.params.duration: -1 is outside 0.001 to 10"},
    {"clip parameter misspelt", "assets.json",
     R"([{"op":"add","path":"/clips/efecto_00_elastico/params/frequancy","value":400}])",
     "clips.efecto_00_elastico.params.frequancy: not a parameter of the synthesiser"},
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

// Files that the loader must refuse before play with one line naming the
// file and what is wrong: never an abort, a hang or memory without end.
TEST(ContentLoader, RefusesHostileFilesWithOneLine) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    const char* file;
    std::function<void(ContentCopy&, const fs::path&)> make;
    const char* expected;      // the message after "<dir>/<file>: "
    bool machineKind = false;  // a pipe or a sparse file, which only the machine's own files can be
  };
  auto text = [](const std::string& body) {
    return [body](ContentCopy& c, const fs::path& p) { c.WriteRaw(fs::relative(p, c.Dir()).string(), body); };
  };
  // Level 1 with its first number in the file replaced by `number`.
  auto sizeCamera = [](const char* number) {
    return [number](ContentCopy& c, const fs::path&) {
      json level = c.Read("levels/level_001.json");
      std::string raw = level.dump();
      const std::string key = "\"sizeCamera\":";
      const std::size_t at = raw.find(key) + key.size();
      raw.replace(at, raw.find_first_of(",}", at) - at, number);
      c.WriteRaw("levels/level_001.json", raw);
    };
  };
  auto copies = [](std::size_t n) {
    return [n](ContentCopy& c, const fs::path&) {
      json level = c.Read("levels/level_002.json");
      const json block = level["posicionesBloques"][0];
      for (std::size_t i = 0; i < n; ++i) level["posicionesBloques"].push_back(block);
      c.WriteRaw("levels/level_002.json", level.dump());
    };
  };
  const Case cases[] = {
      {"not JSON", "levels/level_002.json", text("{\"posicionesBloques\": ["),
       "not valid JSON: parse error at line 1, column 24"},
      {"a number beyond a double", "levels/level_001.json", sizeCamera("1e400"),
       "sizeCamera: number overflow parsing '1e400'"},
      {"a negative one", "levels/level_001.json", sizeCamera("-8.331e385"),
       "sizeCamera: number overflow parsing '-8.331e385'"},
      {"a key given twice", "levels/level_001.json", sizeCamera("108, \"sizeCamera\": 100"),
       "sizeCamera: the key is given twice"},
      {"the catalogue's key twice", "balance.json",
       [](ContentCopy& c, const fs::path&) {
         std::string raw = c.Read("balance.json").dump();
         c.WriteRaw("balance.json", "{\"habilidades\": {}, " + raw.substr(1));
       },
       "habilidades: the key is given twice"},
      {"a folder in a level's place", "levels/level_002.json",
       [](ContentCopy&, const fs::path& p) {
         fs::remove(p);
         fs::create_directory(p);
       },
       "is a folder, not a file"},
      {"a pipe in the manifest's place", "assets.json",
       [](ContentCopy&, const fs::path& p) {
         fs::remove(p);
         ASSERT_EQ(mkfifo(p.c_str(), 0644), 0);
       },
       "is a named pipe, not a file", true},
      {"a link to /dev/zero", "levels/level_003.json",
       [](ContentCopy&, const fs::path& p) {
         fs::remove(p);
         fs::create_symlink("/dev/zero", p);
       },
       "is a device, not a file"},
      {"a sparse file of 4 GB", "balance.json", [](ContentCopy&, const fs::path& p) { fs::resize_file(p, 4ull << 30); },
       "is 4294967296 bytes long, more than the 8388608 such a file may hold", true},
      {"more blocks than the pools are made for", "levels/level_002.json", copies(1000),
       "posicionesBloques: 1009 blocks, more than the 200 allowed"},
      {"10000 of them", "levels/level_002.json", copies(10000),
       "posicionesBloques: 10009 blocks, more than the 200 allowed"},
      {"a level number beyond the game's", "levels/level_99999999999999.json", text("{}"),
       "a level file is named level_NNN.json, 001 to 9999"},
      {"the missing file", "balance.json", [](ContentCopy&, const fs::path& p) { fs::remove(p); },
       "the file is missing"},
  };
  for (const Case& c : cases) {
#ifdef __EMSCRIPTEN__
    // Under node the file bridge shows a pipe or a sparse file as an empty
    // file (cmake/web.cmake); the desktop build checks these two.
    if (c.machineKind) continue;
#endif
    SCOPED_TRACE(c.name);
    ContentCopy copy;
    c.make(copy, copy.Path(c.file));
    const std::string error = copy.Load().error;
    EXPECT_EQ(error.rfind(copy.Dir() + "/" + c.file + ": " + c.expected, 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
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
