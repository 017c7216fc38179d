// From the level book to the levels: each level's ground and slingshot,
// its pieces in book order, grass tufts scattered by its seed, its start
// view, and the placement checks.
//
// Level options (the `level N` line):
//   seed=     the level's random numbers (grass, balloon colours, candy kinds)
//   ground=   the ground's height (default -9, the lowest allowed)
//   honda=    the slingshot's x (default -10)
//   grass=    how many grass tufts to scatter (default 2)
//   fov=      sizeCamera (default: fitted to the structures)
//   minX=, maxX=  the camera's pan bounds (default -5; maxX fitted)
//   hand=     the first-time player's hand: it shows a full pull at this
//             angle (degrees below the line back from the slingshot), the
//             level's tutorial sprite and position (default: no hand)
// Map options (the `map N` line): profile= the ground's terrain profile,
// rock= its rock edge index (-1 none), dunes= the profile of dune hills,
// water= the profile of a pit's water, stars= the stars a player needs to
// open the map (the level select's requisitoStarts).
#pragma once

#include <vector>

#include "level_book.h"
#include "level_layout.h"

namespace levels {

// Builds every level; throws BookError naming the line and the problem
// ("levels.txt:40: level 7: block 3 overlaps enemy 0"), also for a level
// too like an earlier one (likeness.h) unless `refuseAlike` is false.
std::vector<Layout> BuildLevels(const LevelBook& book, bool refuseAlike = true);
// Each map's stars= (default 0), in map order.
std::vector<int> MapRequirements(const LevelBook& book);

}  // namespace levels
