// How alike two levels are, so that the book holds no two levels of one
// layout.
//
// Each solid of a level is a piece: its form (a block's shape as it stands,
// an enemy, a tank, a balloon), its material (an enemy's: its size) and its
// place. Two levels are laid over each other, the second moved by each of a
// few shifts that line up their structures (their left ends, their middles
// and their right ends, their bottoms, each nudged by up to a unit either
// way); at each shift every piece of the first is paired with the nearest
// unpaired piece of the second of the same form within kNear, a pair of one
// material counting 1 and of two materials 1/2. The likeness is twice the
// best shift's count over the two levels' pieces together: 1 for one layout,
// 0 for levels with nothing in common.
#pragma once

#include <string>
#include <vector>

#include "level_layout.h"

namespace levels {

inline constexpr float kNear = 0.5f;
// The book refuses a level this alike to an earlier one, or more.
inline constexpr double kMostAlike = 0.6;

double Likeness(const Layout& a, const Layout& b);

struct AlikePair {
  std::size_t first = 0, second = 0;  // indices into the levels, first < second
  double likeness = 0;
};
// The most alike pair of `levels` (at least two).
AlikePair MostAlike(const std::vector<Layout>& levels);
// Every pair at kMostAlike or more, the second level's order first.
std::vector<AlikePair> TooAlike(const std::vector<Layout>& levels);
// The `count` most alike pairs, most alike first.
std::vector<AlikePair> MostAlikePairs(const std::vector<Layout>& levels, std::size_t count);

}  // namespace levels
