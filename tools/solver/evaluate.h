// One sequence of shots played in a headless match (MatchSim, one per
// process: run it in a worker, process_pool.h), and what it left.
//
// A job travels as text: "level|seconds|stop|data folder|events text". With
// `stop` the match ends a second after a win instead of at `seconds` (the
// search needs to know that it won, not the final score).
#pragma once

#include <string>
#include <vector>

#include "shot.h"

namespace solver {

struct Outcome {
  bool ok = false;  // false: the match could not run the events
  std::string error;
  int score = 0;
  int enemies = 0;    // still alive at the end
  int candies = 0;    // bit i: candy i was collected
  double wonAt = -1;  // match clock when the last enemy died, or -1
};

std::string EvaluateJob(int level, const std::string& dataDir, double seconds, bool stopAtWin,
                        const std::vector<Shot>& shots);
// Runs a job in this process; `contentDir` is the content folder.
std::string RunJob(const std::string& job, const std::string& contentDir);
Outcome ParseOutcome(const std::string& result);

}  // namespace solver
