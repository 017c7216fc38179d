// The vocabulary of the level book: what one indented line of a level can
// build. x is the centre in world units; h a height above the ground there.
// `lock=1` stands every block of the structure locked in place until
// something first releases it. Block types go by their names
// (block_types.h: wood-plank, stone-long, glass-short, ice-cube,
// stone-small, wood-wedge, ice-ball, ...).
//
// Terrain (laid before anything stands on it):
//   hill x= w= h= [slope=] [look=ground|rock|dune]  a flat top w wide, h high
//   pit x= w=                                        a gap w wide down to water
// Structures on flat ground, each on a stretch of its own:
//   tower x= [floors=1..5] [bays=1..4] [mat=wood|stone|glass] [posts=mat,...] [roof=mat,...]
//         [storey=short|plank|long,...] [wide=1] [in=codes] [top=codes] [lock=]
//       floors of upright planks (posts) under lying ones (roofs), bays side
//       by side, all of `mat` unless `posts` and `roof` say otherwise;
//       `posts`, `roof` and `storey` (the posts' length: 1.5, 3 or 4.5 high)
//       take one word a floor, bottom first, the last kept for the floors
//       above; `wide` roofs each bay with a long plank; `in` lists what
//       stands in each room, bottom floor first, left to right; `top` what
//       stands on each bay's roof
//   pyramid x= [rows=1..6] [mat=wood|ice|stone] [small=1] [top=code] [lock=]
//   shelter x= [posts=wood|ice|stone] [high=1..3] [roof=wood|stone|glass] [in=code] [top=code] [lock=]
//       an enemy under a roof held by two pillars of cubes
//   bridge x= [span=1.6..2.4] [high=1..5] [piers=wood|ice|stone] [mat=...] [under=code] [top=code] [lock=]
// Dropped at x onto what is already there (the highest top under them, or
// the ground, which they then claim):
//   stack x= [n=1..10] [mat=wood|ice|stone] [small=1] [type=name] [turn=] [top=code] [lock=]
//       a column of cubes, or of blocks of one type
//   block x= type=name [turn=0|90|180|270] [top=code] [lock=]   one block
//   block x= type=name h= [turn=] [top=code]   one block locked in the air,
//       its bottom h above the ground
//   row x= n=1..20 type=name [gap=] [turn=] [top=codes] [lock=]
//       blocks side by side, centred on x, `gap` apart (0.02)
//   gable x= [mat=wood|ice|stone] [lock=]    two wedges meeting at x, a roof's peak
//   wall x= [mat=wood|stone|glass] [shape=short|plank|long] [lock=]   one upright plank
//   tank x=   enemy x= [type=s|m|l]
// In the air:
//   float x= h= [mat=...] [shape=short|plank|long] [top=codes] [lock=]
//       a locked plank with its bottom h above the ground, what `top` lists
//       spread along it (locked too with lock=1)
//   balloons x= h= [mat=...] [shape=short|plank] [top=codes] [colour=0|1]
//       two balloons holding up a free plank
//   candy x= h= [type=0|1]               a collectible; h is its centre's height
//   grass x= [tall=0|1]
// Codes (builder.h): s m l enemies, t tank, a block type's name, ball (a
// stone ball), wood or ice (a cube), - nothing.
//
// The tool refuses what does not stand as built (support.h): a dropped
// piece off the middle of what holds it, on an enemy or on a free ball.
#pragma once

#include "builder.h"
#include "level_book.h"

namespace levels {

bool IsTerrainPiece(const std::string& kind);
void AddTerrainPiece(const PieceEntry& piece, Ground& ground);
void AddStructure(const PieceEntry& piece, Builder& b);

}  // namespace levels
