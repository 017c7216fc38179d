// The block types of the content's catalogue (object_polling.json,
// contenedorTipoBloques), as the level book names them: "<material>-<shape>",
// e.g. "wood-plank", "stone-small", "ice-wedge". Each has its material, its
// collider and its size; `build` refuses a catalogue that says otherwise
// (CheckCatalogue), so that the tool and the game never disagree about a
// block's shape.
//
//   shape   collider  size          materials
//   plank   box       3 x 0.4       wood stone glass
//   long    box       4.5 x 0.4     wood stone glass
//   short   box       1.5 x 0.4     wood stone glass
//   cube    box       1 x 1         wood stone ice
//   small   box       0.5 x 0.5     wood stone ice
//   wedge   polygon   1 x 1         wood stone ice   (the template's wedge)
//   ball    circle    1 across      wood stone ice
//
// Planks stood on end are the columns: rotation 90.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace levels {

enum class BlockMaterial { kWood, kStone, kGlass, kIce };
enum class Collider { kBox, kCircle, kWedge };

struct BlockKind {
  std::string name;    // the book's name
  std::string sprite;  // the catalogue entry's spriteBase
  BlockMaterial material;
  Collider collider;
  Vec2 size;  // the box; a ball's diameter both ways; the wedge's 1 x 1
};

// Every type, by its catalogue index.
const std::vector<BlockKind>& BlockKinds();
const BlockKind& KindOf(int type);
// The type the book calls `name`, or -1.
int BlockTypeNamed(const std::string& name);
std::vector<std::string> BlockTypeNames();
const char* MaterialName(BlockMaterial m);

// "" when the catalogue at `objectPollingPath` holds these types at these
// indices with these colliders, sizes and sprites; else what differs.
std::string CheckCatalogue(const std::string& objectPollingPath);

}  // namespace levels
