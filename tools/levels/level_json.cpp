#include "level_json.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace levels {

namespace {

using json = nlohmann::ordered_json;

// Rounding is done in double so that the shortest decimal comes out: 0.4f widens to about
// 0.400000006, becomes 400 after scaling and rounding, and is written as 0.4. Whole results become
// integers, so -9 is written as -9, and a tiny negative such as -0.0004 as 0 rather than -0.0.
json Num(float v) {
  const double r = std::round(static_cast<double>(v) * 1000) / 1000;
  if (r == std::trunc(r)) return json(static_cast<std::int64_t>(r));
  return json(r);
}
json V3(Vec2 v) { return json::array({Num(v.x), Num(v.y), 0}); }
json V2(Vec2 v) { return json::array({Num(v.x), Num(v.y)}); }

json Shape(const TerrainPiece& piece) {
  json modes = json::array(), points = json::array(), left = json::array(), right = json::array(),
       sprites = json::array();
  for (const ShapePoint& p : piece.points) {
    modes.push_back(p.mode);
    points.push_back(V3(p.position));
    left.push_back(V3(p.leftTangent));
    right.push_back(V3(p.rightTangent));
    sprites.push_back(p.sprite);
  }
  return json{{"spriteShapeRender", piece.profile},
              {"sortingOrder", piece.sortingOrder},
              {"shapeTangentMode", modes},
              {"posiciones", points},
              {"leftTangent", left},
              {"rightTangent", right},
              {"indexSprite", sprites}};
}

}  // namespace

std::string LevelFileName(int number) {
  // The width is a minimum, so 1000 gives "level_1000.json". Even the longest int fits the buffer.
  char name[32];
  std::snprintf(name, sizeof name, "level_%03d.json", number);
  return name;
}

std::string LevelFileText(const Layout& level) {
  json blocks = json::array(), enemies = json::array(), tanks = json::array(), balloons = json::array(),
       candies = json::array(), grass = json::array(), edges = json::array(), shapes = json::array();
  for (const Block& b : level.blocks) {
    blocks.push_back({{"posicionesBloques", V3(b.position)},
                      {"rotacionesObjectosZ", Num(b.rotation)},
                      {"isKinematic", b.locked},
                      {"tipoDeBloque", b.type},
                      {"congelarRotacionZ", b.freezeRotation}});
    // Written only when set: the game reads a missing field as false.
    if (b.hanging) blocks.back()["colgado"] = true;
  }
  for (const Enemy& e : level.enemies)
    enemies.push_back({{"posicionesEnemigos", V3(e.position)}, {"tipoDeEnemigo", e.type}, {"isKinematic", false}});
  for (const Tank& t : level.tanks)
    tanks.push_back(
        {{"posicionesTanques", V3(t.position)}, {"rotacionTanques", Num(t.rotation)}, {"isKinematic", false}});
  for (const Balloon& g : level.balloons)
    balloons.push_back({{"posicionesGlobos", V3(g.position)}, {"tipoDeGlobo", g.type}});
  for (const Candy& c : level.candies)
    candies.push_back({{"posicionesObjectosExtras", V3(c.position)}, {"tipoDeObjectosExtras", c.type}});
  for (const Grass& g : level.grass)
    grass.push_back(
        {{"posicionesGrassInteractive", V3(g.position)}, {"rotacionZ", 0}, {"tipoGrassInteractive", g.type}});
  for (const std::vector<Vec2>& e : level.edges) {
    json points = json::array();
    for (Vec2 p : e) points.push_back(V2(p));
    edges.push_back({{"colliderEdges", points}});
  }
  for (const TerrainPiece& piece : level.terrain) shapes.push_back(Shape(piece));

  json out;
  out["posicionesBloques"] = blocks;
  out["posicionesEnemigos"] = enemies;
  out["posicionesTanques"] = tanks;
  out["posicionesGlobos"] = balloons;
  out["posicionesObjectosExtras"] = candies;
  out["posicionesGrassInteractives"] = grass;
  out["sizeCamera"] = Num(level.sizeCamera);
  out["minX"] = Num(level.minX);
  out["maxX"] = Num(level.maxX);
  out["posicionHonda"] = V3(level.honda);
  out["edgeCollider2DPoints"] = edges;
  out["posicionesSpriteShapes"] = shapes;
  out["nivelMapa"] = level.nivelMapa;
  out["spriteTutorial"] = level.tutorial ? "tutorial_mano" : "";
  out["posicionTutorial"] = level.tutorial ? V2(*level.tutorial) : json::array({0, 0});
  out["ultimoNivel"] = level.ultimoNivel;
  return out.dump(1) + "\n";
}

}  // namespace levels
