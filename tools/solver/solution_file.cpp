#include "solution_file.h"

#include <cstdio>

namespace solver {

// Any score under 40000, even 0, gives one star; 40000 itself gives two.
int Stars(int score) { return score >= 50000 ? 3 : score >= 40000 ? 2 : 1; }

// Pads to three digits but never cuts: 1000 gives level_1000.events.
std::string SolutionFileName(int level) {
  char name[32];
  std::snprintf(name, sizeof name, "level_%03d.events", level);
  return name;
}

std::string SolutionText(const Solution& s) {
  char head[256];
  std::snprintf(head, sizeof head,
                "# Level %d (%s): won with %zu launch%s, score %d (%d star%s). Written by tirachinas-solve;\n"
                "# CI replays it through tirachinas-sim and compares (tests/solutions.cmake).\n"
                "# expect won score=%d seconds=%.2f\n",
                s.level, s.label.c_str(), s.shots.size(), s.shots.size() == 1 ? "" : "es", s.score, Stars(s.score),
                Stars(s.score) == 1 ? "" : "s", s.score, s.seconds);
  const std::string progress = s.progress.empty() ? "" : "# progress " + s.progress + "\n";
  return head + progress + EventsText(s.shots);
}

}  // namespace solver
