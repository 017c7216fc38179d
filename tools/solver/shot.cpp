/*
 * Turns a list of shots into the timed text lines the runner plays. A launch's pick, drag and
 * release times depend on its index alone, so appending a shot leaves the earlier lines unchanged.
 * Angles, pulls and times all go through Fixed for a set number of decimals.
 */
#include "shot.h"

#include <cmath>
#include <cstdio>

namespace solver {

namespace {

// Launches start 6.6 s apart, so index 1 picks at 9.20 and releases at 10.80.
double PickTime(int index) { return kFirstPick + index * (kPickToDrag + kDragToRelease + kSettle); }

std::string Fixed(double v, int decimals) {
  // No "-0.0000" for a value that rounds to nothing.
  if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals)) v = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

}  // namespace

double ReleaseTime(int index) { return PickTime(index) + kPickToDrag + kDragToRelease; }

std::string Describe(const Shot& s) {
  std::string out = "card " + std::to_string(s.card) + ", " + Fixed(s.angle, 2) + " deg, strength " +
                    Fixed(s.strength, 3);
  if (s.tap >= 0) out += ", tap after " + Fixed(s.tap, 2) + " s";
  return out;
}

std::string EventsText(const std::vector<Shot>& shots) {
  std::string out;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const Shot& s = shots[i];
    const int k = static_cast<int>(i);
    const double rad = s.angle * 3.14159265358979 / 180;
    // The pouch is pulled away from the launch direction.
    const double dx = -std::cos(rad) * s.strength * kPullRadius, dy = -std::sin(rad) * s.strength * kPullRadius;
    out += "# launch " + std::to_string(k + 1) + ": " + Describe(s) + "\n";
    out += Fixed(PickTime(k), 2) + " pick " + std::to_string(s.card) + "\n";
    // At 30 degrees and full strength the drag is -3.0311 -1.7500.
    out += Fixed(PickTime(k) + kPickToDrag, 2) + " drag " + Fixed(dx, 4) + " " + Fixed(dy, 4) + " 12\n";
    out += Fixed(ReleaseTime(k), 2) + " release\n";
    // A tap of 0 still counts and falls on the release itself.
    if (s.tap >= 0) out += Fixed(ReleaseTime(k) + s.tap, 2) + " tap\n";
  }
  return out;
}

}  // namespace solver
