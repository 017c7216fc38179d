// One level as the level tool builds it: the records of a level file
// (content/levels/level_NNN.json) with names in place of asset handles, and
// the boxes the tool checks for overlaps and for the start view.
//
// Positions are world units, y up, rotations degrees about z. Block, enemy
// and tank records are their body's centre, as the level builder places
// them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "block_types.h"
#include "outline.h"
#include "platform/math.h"

namespace levels {

namespace EnemyType {
inline constexpr int kSmall = 0, kMedium = 1, kLarge = 2;
}

// The size of each object kind's collider, as the catalogue and the
// templates give it (a block's: KindOf(type).size).
Vec2 EnemySize(int type);
inline constexpr Vec2 kTankSize{0.8f, 1.0f};
inline constexpr Vec2 kBalloonSize{0.9f, 1.26f};
inline constexpr Vec2 kCandySize{0.8f, 0.8f};

// `where` is the book's line of the piece that placed a solid
// ("levels.txt:12: level 3: tower"), for messages; it is not written.
struct Block {
  Vec2 position;
  float rotation = 0;
  bool locked = false;  // isKinematic: stands still until first released
  int type = 0;
  bool freezeRotation = false;
  bool hanging = false;  // colgado: locked with nothing under it, shown on chains
  std::string where;
};
struct Enemy {
  Vec2 position;
  int type = 0;
  std::string where;
};
struct Tank {
  Vec2 position;
  float rotation = 0;
  std::string where;
};
struct Balloon {
  Vec2 position;
  int type = 0;
  std::string where;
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
  // The hand's pull from the slingshot's anchor, where the level shows one.
  std::optional<Vec2> tutorial;
  bool ultimoNivel = false;
};

// The axis-aligned box of `size` about `centre`, turned by `rotation`.
Box BoxAround(Vec2 centre, Vec2 size, float rotation = 0);

// Every solid object (blocks, enemies, tanks, balloons) with its collider's
// outline, for the placement checks.
struct Solid {
  enum class Kind { kBlock, kEnemy, kTank, kBalloon };
  Outline outline;
  Kind kind = Kind::kBlock;
  std::size_t index = 0;  // in its kind's list
  bool locked = false;
  std::string name;   // "block 3"
  std::string what;   // "wood-cube at 12.5, -3.2"
  std::string where;  // the book's line that placed it
};
Outline BlockOutline(const Block& b);
std::vector<Solid> SolidsOf(const Layout& level);

}  // namespace levels
