// What holds each thing of a level up, checked on the placement before any
// physics runs, so that nothing stands in a way a player reads as wrong:
//
//   - every free thing (a block not locked, an enemy, a tank) rests on
//     something: the ground, the flat top of another solid, a balloon, or
//     any side of a locked block; and its centre stands over what holds
//     it (between the first and the last place it touches, 0.05 inside),
//     not off its edge;
//   - nothing rests on an enemy, on the rounded top of a free ball or on
//     the point of a free wedge: those walk, roll or slide away;
//   - a locked block that would not be held so is hanging in the air: it
//     is marked to show its chains (Block::hanging), and the way up from
//     each chain's foot (AnclajesCadena) must be clear of everything else.
//
// Balloons float on their own; candies and grass are not solids.
#pragma once

#include <string>

#include "ground.h"
#include "level_layout.h"

namespace levels {

// Marks the hanging locked blocks of `level`; returns "" or the first
// problem, starting with the book's line of the piece that placed it.
std::string CheckSupport(Layout& level, const Ground& ground);

}  // namespace levels
