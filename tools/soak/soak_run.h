// The soak: random matches, one after another, headless, each on a random
// level of the content with a random player (soak_profile.h) and a random
// length, played by the random player (soak_player.h) with every check of
// soak_checks.h made after each step, until the time is up or a check
// fails.
//
// A soak is repeatable: match k's level, player, length and events come
// from the soak's seed and k alone, so the same seed plays the same matches
// (the wall clock only decides where it stops). On a failure the match's
// events so far are written as an events file of tirachinas-sim, with a
// header of comments naming the seed, the match, the failure and the
// runner's command line, beside the player's files the match started from;
// the file is then replayed with the checks to tell whether it reproduces
// the failure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runner/sim_events.h"
#include "soak_profile.h"

struct SoakOptions {
  double minutes = 1;
  int seed = 0;
  std::string contentDir = TIRACHINAS_CONTENT_DIR;
  // Scratch for the matches' player files: the soak works in a folder of
  // its own inside it, "soak-match", which it empties for every match.
  std::string dataDir;
  // Where a failing match's events.txt and data/ go.
  std::string outDir;
};

// What a match starts from.
struct SoakMatch {
  int index = 0;
  std::uint64_t seed = 0;
  int level = 1;
  double seconds = 0;  // its length in game seconds
  SoakProfile profile;
};

SoakMatch PlanMatch(int soakSeed, int index, int levelCount, int characterTypes);

struct SoakResult {
  std::string failure;    // "" when every check held; else what broke
  std::string error;      // the match could not be opened at all
  bool badInput = false;  // ... because of a wrong level or events file
  double clock = 0;       // the match clock when it failed or stopped
  long frames = 0;
  int events = 0, restarts = 0, nextLevels = 0, presses = 0;
  int exits = 0;  // 1 when an exit ended the match (the menu shown)
  // What the match came to: throws, deaths, breaks and wins.
  int launches = 0, kills = 0, breaks = 0, wins = 0;
  std::string eventsText;  // the events given, one a line, without the header
  std::string dump;        // the runner's dump at the end, to compare a replay with
};

// Lines of the header a failure's events file starts with.
inline constexpr int kSoakHeaderLines = 3;

// Plays one match with the random player, to its length, to `deadline`
// (seconds since the epoch of std::chrono::steady_clock) or to a failure.
SoakResult PlaySoakMatch(const SoakMatch& match, const std::string& contentDir, const std::string& dataDir,
                         double deadline);
// Runs `events` on level `level` with every check, to `seconds` or to a
// failure, with the player's files already in `dataDir`.
SoakResult ReplayWithChecks(int level, const std::vector<SimEvent>& events, const std::string& source, double seconds,
                            const std::string& contentDir, const std::string& dataDir);

// Writes a failing match's events file and player's files to o.outDir (or
// a folder of its own in the temporary folder), prints the report, replays
// the file with the checks and says whether it failed the same way, at the
// same clock; returns that.
bool ReportFailure(const SoakOptions& o, const SoakMatch& m, const SoakResult& r);

// The whole soak; returns the exit status (0 every check held, 1 a check
// failed or the content cannot be used). Prints one summary line, and on a
// failure the report and the events file.
int RunSoak(const SoakOptions& options);
