// A stored solution: an events file of the runner (tirachinas-sim --events)
// that wins a level, with what its replay must give in a comment line the
// runner ignores:
//   # expect won score=52140 seconds=18.40
// The replay runs the match for `seconds` and must end with no enemy left
// and exactly that score (tests/solutions.cmake).
#pragma once

#include <string>
#include <vector>

#include "shot.h"

namespace solver {

struct Solution {
  int level = 0;
  std::string label;  // the level's nivelMapa, "1-7"
  std::vector<Shot> shots;
  int score = 0;
  double seconds = 0;
};

int Stars(int score);
// "level_007.events"
std::string SolutionFileName(int level);
std::string SolutionText(const Solution& s);

}  // namespace solver
