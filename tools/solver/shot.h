// A shot and the runner's events that play it.
//
// A shot is a card, a pull and perhaps a tap: the pull is given as an
// angle (the launch direction, degrees above the horizontal; the pouch goes
// the other way) and a strength (the pull's length as a share of the 3.5
// units the pouch can go). Launch k of a sequence keeps to a fixed
// timetable on the match clock, so that every sequence that shares its
// first shots shares their moments too:
//   pick      at its start (the first at 2.6 s, when the card bar is in and
//             the physics about to run)
//   drag      1.2 s later (the camera is back on the slingshot), 12 moves
//   release   0.4 s after the drag
//   tap       `tap` seconds after the release, when the shot has one
//   the next shot starts kSettle seconds after the release.
#pragma once

#include <string>
#include <vector>

namespace solver {

inline constexpr double kFirstPick = 2.6;
inline constexpr double kPickToDrag = 1.2;
inline constexpr double kDragToRelease = 0.4;
inline constexpr double kSettle = 5.0;
// A whole sequence runs on this long after its last release, so that what
// falls has fallen and the score is final.
inline constexpr double kAfterLast = 8.0;
inline constexpr float kPullRadius = 3.5f;

struct Shot {
  int card = 0;        // character type
  float angle = 0;     // degrees above the horizontal
  float strength = 1;  // 0..1 of the pull radius
  float tap = -1;      // seconds after the release; < 0: no tap
  bool operator==(const Shot&) const = default;
};

// Seconds on the match clock at which launch `index` (0-based) is released.
double ReleaseTime(int index);
// The events of a sequence of shots, one line each, with a comment per shot.
std::string EventsText(const std::vector<Shot>& shots);
// "card 0, 35 deg, 0.85, tap 1.1"
std::string Describe(const Shot& shot);

}  // namespace solver
