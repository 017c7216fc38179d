// A stored solution: an events file of the runner (tirachinas-sim --events)
// that wins a level, with what its replay must give in a comment line the
// runner ignores:
//   # expect won score=52140 seconds=18.40
// The replay runs the match for `seconds` and must end with no enemy left
// and exactly that score (tests/solutions.cmake). A solution for a deck
// other than a new player's also carries the progress it was found with,
//   # progress {"coins":0, ..., "cantidadCartas":[0,1,1,1,1,0,...]}
// which the replay writes first (tirachinas-save write).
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
  std::string progress;  // the progress JSON, or "" for a new player's
};

int Stars(int score);
// "level_007.events"
std::string SolutionFileName(int level);
std::string SolutionText(const Solution& s);

}  // namespace solver
