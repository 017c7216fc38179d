// One level as the level tool builds it: the records of a level file
// (content/levels/level_NNN.json) with names in place of asset handles, and
// the boxes the tool checks for overlaps and for the start view.
//
// Positions are world units, y up, rotations degrees about z. Block, enemy
// and tank records are their body's centre, as the level builder places
// them.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace levels {

// The catalogue's types, by their index in object_polling.json.
namespace BlockType {
inline constexpr int kWoodPlank = 0, kWoodCube = 1, kStonePlank = 2, kStoneBall = 3, kGlassPlank = 4, kIceCube = 5;
}
namespace EnemyType {
inline constexpr int kSmall = 0, kMedium = 1, kLarge = 2;
}

// The size of each object kind's collider, as the catalogue and the
// templates give it.
Vec2 BlockSize(int type);  // before rotation
Vec2 EnemySize(int type);
inline constexpr Vec2 kTankSize{0.8f, 1.0f};
inline constexpr Vec2 kBalloonSize{0.9f, 1.26f};
inline constexpr Vec2 kCandySize{0.8f, 0.8f};

struct Block {
  Vec2 position;
  float rotation = 0;
  bool locked = false;  // isKinematic: stands still until first released
  int type = 0;
  bool freezeRotation = false;
};
struct Enemy {
  Vec2 position;
  int type = 0;
};
struct Tank {
  Vec2 position;
  float rotation = 0;
};
struct Balloon {
  Vec2 position;
  int type = 0;
};
struct Candy {
  Vec2 position;
  int type = 0;
};
struct Grass {
  Vec2 position;
  int type = 0;
};

struct ShapePoint {
  Vec2 position;
  Vec2 leftTangent, rightTangent;
  int mode = 0;
  int sprite = 0;
};
struct TerrainPiece {
  std::string profile;
  int sortingOrder = 0;
  std::vector<ShapePoint> points;
  bool solid = true;  // has an edge collider along it
};

struct Layout {
  int number = 0;         // 1-based level number
  std::string nivelMapa;  // "map-level"
  std::vector<Block> blocks;
  std::vector<Enemy> enemies;
  std::vector<Tank> tanks;
  std::vector<Balloon> balloons;
  std::vector<Candy> candies;
  std::vector<Grass> grass;
  std::vector<TerrainPiece> terrain;
  std::vector<std::vector<Vec2>> edges;  // one collider per solid piece, right to left
  float sizeCamera = 108;
  float minX = -5, maxX = 20;
  Vec2 honda{-10, -9};
  bool ultimoNivel = false;
};

// An axis-aligned box.
struct Box {
  Vec2 min, max;
  bool Overlaps(const Box& o, float slack) const {
    return min.x < o.max.x - slack && o.min.x < max.x - slack && min.y < o.max.y - slack && o.min.y < max.y - slack;
  }
  void Add(const Box& o);
};
Box BoxAround(Vec2 centre, Vec2 size, float rotation = 0);

// The boxes of every solid object (blocks, enemies, tanks, balloons), with
// what each is for messages ("block 3").
struct Solid {
  Box box;
  std::string name;
};
std::vector<Solid> SolidsOf(const Layout& level);

}  // namespace levels
