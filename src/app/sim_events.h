// The events file of tirachinas-sim: what happens to the match, and when.
//
// One event a line: a time in game seconds since the match scene was
// loaded, then a verb, separated by spaces or tabs:
//   # restart twice, then go on
//   2.8   restart
//   4     next-level
// Blank lines and everything after a '#' are ignored. Times are decimal
// numbers of 0 or more, in the order of the file (equal times are allowed
// and run in file order, in the same frame). Verbs:
//   restart      the reset that restart and next level share: the tween
//                sweep, every timed routine stopped, the attempt reset
//   next-level   the next-level path: the enemies still alive out of the
//                enemies group, terrain out and in, the level number raised,
//                the level rebuilt twice
//   pick T, press NAME, wheel D, pinch D0 D1: taps, the wheel and two
//                fingers through the pointer input (sim_card_camera_verbs.h)
//   slide NAME V, wait-scene NAME: a slider set by a tap, and a wait for a
//                scene, in whichever scene is shown (sim_session.h); the
//                times after a wait count from the frame its scene is shown
//                on, and start again from 0
// An event at time t runs right after the first frame that brings the match
// clock to t or beyond (so an event at 0 runs after the first frame, whose
// start-up steps it can rely on).
//
// ParseEvents checks the text alone; CheckEvents checks it against the run,
// up to the first wait (after it the clock and the level depend on the
// run): no event after the end, no next-level from the last level (unless
// `startLevel` is 0: a run that starts at the menu checks that as it goes).
// Messages name the file and the line: "events.txt:3: ...".
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// pick, press, wheel, pinch: sim_card_camera_verbs.h; slide, wait-scene:
// sim_session.h.
enum class SimVerb { kRestart, kNextLevel, kPick, kPress, kWheel, kPinch, kSlide, kWaitScene };

struct SimEvent {
  double time = 0;
  SimVerb verb = SimVerb::kRestart;
  int line = 0;  // in the events file, for messages
  std::vector<double> numbers;  // the verb's numbers, in order
  std::string name;             // press, slide: the element's name; wait-scene: the scene's
};

struct SimEventsResult {
  std::vector<SimEvent> events;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// `source` names the file in messages.
SimEventsResult ParseEvents(const std::string& text, const std::string& source);
// Reads and parses the file; a file that cannot be read is an error too.
SimEventsResult ReadEventsFile(const std::string& path);

// Returns "" or the message for the first event that cannot run: one after
// `seconds`, or a next-level from the last of `levelCount` levels when the
// run starts at level `startLevel`.
std::string CheckEvents(const std::vector<SimEvent>& events, const std::string& source,
                        double seconds, int startLevel, int levelCount);

const char* VerbName(SimVerb verb);

// Reads the next word of a verb's line as a finite decimal number; false
// when there is none or it is not one.
bool ReadEventNumber(std::istream& words, double& out);
