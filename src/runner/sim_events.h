// The events file of tirachinas-sim (and of the game's --events): what
// happens to the match, and when.
//
// One event a line: a time on the match clock (seconds of frames since the
// match scene was loaded, going on through a pause), a verb, and the verb's arguments, separated by spaces or tabs:
//   # pick a character, pull, throw, fire its ability
//   3     pick 0
//   3.1   drag -3 -1
//   3.5   release
//   4.2   tap
// Blank lines and everything after a '#' are ignored. Times are decimal
// numbers of 0 or more, in the order of the file (equal times are allowed
// and run in file order, in the same frame). The verbs and their arguments
// are the table of sim_verbs.h. An event at time t runs right after the
// first frame that brings the match clock to t or beyond (so an event at 0
// runs after the first frame, whose start-up steps it can rely on;
// event_player.h).
//
// ParseEvents checks the text alone (times, verbs, the number and form of
// each verb's arguments); CheckEvents checks it against the run, up to the
// first verb that restarts the clock (after it, the times and the level are
// the run's): no event after the end, no next-level from the last level, no
// character type the content lacks. A run that starts at the menu has
// startLevel 0: its levels are checked as the events run. Messages name the
// file and the line: "events.txt:3: ...".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct SimEvent {
  double time = 0;
  std::string verb;
  int line = 0;  // in the events file, for messages
  std::vector<std::string> args;
};

// The names of the match's own verbs, for code that builds events.
namespace SimVerb {
inline constexpr const char* kRestart = "restart";
inline constexpr const char* kNextLevel = "next-level";
}  // namespace SimVerb

struct SimEventsResult {
  std::vector<SimEvent> events;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// `source` names the file in messages.
SimEventsResult ParseEvents(const std::string& text, const std::string& source);
// Reads and parses the file; a file that cannot be read is an error too.
// The largest events file read: an hour's recording is about 7 MB.
inline constexpr std::size_t kEventsMaxBytes = std::size_t{64} << 20;
SimEventsResult ReadEventsFile(const std::string& path);

// What the events are checked against: the run's length (seconds, infinite
// for a run with no end), the level it starts at, and the content's level
// and character type counts.
struct SimRun {
  double seconds = 0;
  int startLevel = 1;
  int levelCount = 1;
  int characterTypes = 0;
  // How the run's length was given, for messages ("" reads "--seconds T").
  std::string lengthOption;
};

// Returns "" or the message for the first event that cannot run.
std::string CheckEvents(const std::vector<SimEvent>& events, const std::string& source, const SimRun& run);
