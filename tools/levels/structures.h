// The vocabulary of the level book: what one indented line of a level can
// build. x is the centre in world units; h a height above the ground there.
// `lock=1` stands every block of the structure locked in place until
// something first releases it.
//
// Terrain (laid before anything stands on it):
//   hill x= w= h= [slope=] [look=ground|rock|dune]  a flat top w wide, h high
//   pit x= w=                                        a gap w wide down to water
// Structures (on flat ground, each on a stretch of its own):
//   tower x= [floors=1..4] [bays=1..4] [mat=wood|stone|glass] [roof=...] [in=codes] [top=codes] [lock=]
//       floors of upright planks under lying ones, bays side by side; `in`
//       lists what stands in each room, bottom floor first, left to right;
//       `top` what stands on each bay's roof
//   pyramid x= [rows=1..5] [mat=wood|ice] [top=code] [lock=]
//   stack x= [n=1..6] [mat=wood|ice] [top=code] [lock=]     a column of cubes
//   shelter x= [posts=wood|ice] [high=1..2] [roof=wood|stone|glass] [in=code] [top=code] [lock=]
//       an enemy under a roof held by two pillars of cubes
//   bridge x= [span=1.6..2.4] [high=1..4] [piers=wood|ice] [mat=...] [under=code] [top=code] [lock=]
//   wall x= [mat=wood|stone|glass] [lock=]                  one upright plank
//   tank x=   enemy x= [type=s|m|l]
// In the air:
//   float x= h= [mat=...] [top=code]      a locked plank with its bottom h above the ground
//   balloons x= h= [mat=...] [top=code] [colour=0|1]   two balloons holding up a free plank
//   candy x= h= [type=0|1]               a collectible; h is its centre's height
//   grass x= [tall=0|1]
// Codes (builder.h): s m l enemies, t tank, ball, wood or ice cube, - nothing.
#pragma once

#include "builder.h"
#include "level_book.h"

namespace levels {

bool IsTerrainPiece(const std::string& kind);
void AddTerrainPiece(const PieceEntry& piece, Ground& ground);
void AddStructure(const PieceEntry& piece, Builder& b);

}  // namespace levels
