// tirachinas-soak: random matches headless for a given time, with every
// rule a match must keep checked after each step (soak_run.h,
// soak_checks.h); or, with --replay, one events file run with the same
// checks.
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <random>

#include "cli/command_line.h"
#include "soak_run.h"

namespace {

std::string Description() {
  return "Random matches of Tirachinas run headless (fixed 1/60 s frames) for a given time:\n"
         "random levels, players (a new one, level 14, level 15 with cards of every type),\n"
         "cards, pulls, taps, camera moves, restarts, next levels and the match\n"
         "interface's controls, its exits too. After every frame it checks that nothing\n"
         "is created during play but what a level needs beyond every earlier one, that\n"
         "every enemy is alive in the enemies group or gone, that the score is the points\n"
         "of what was destroyed, that the win starts with the last death only, and that\n"
         "no body outside the level bounds is still awake.\n"
         "\n"
         "On a failure it prints the seed, the match and what broke, and the match's\n"
         "events so far as an events file of tirachinas-sim (also written to --out with\n"
         "the player's files the match started from), replays that file with the checks\n"
         "and says whether it reproduces the failure.\n"
         "\n"
         "With --replay FILE it runs that events file on --level with every check instead\n"
         "(--data-dir then holds the player's files as they are), to --seconds.\n"
         "\n"
         "Exit status: 0 every check held, 1 a check failed or the content cannot be\n"
         "used, 2 bad arguments.";
}

// Returns the exit status: 2 for an events file or input that cannot be used, 1 for a failed check
// or another error, and 0 when all checks held.
int Replay(const std::string& path, int level, double seconds, const SoakOptions& o) {
  SimEventsResult events = ReadEventsFile(path);
  if (!events.ok()) {
    std::fprintf(stderr, "tirachinas-soak: %s\n", events.error.c_str());
    return 2;
  }
  // Zero means --seconds was not given, as the option excludes it. The run then lasts 10 seconds
  // past the last listed event: 22 if that one is at 12, and 10 if there are no events.
  if (seconds <= 0) seconds = (events.events.empty() ? 0 : events.events.back().time) + 10;
  SoakResult r = ReplayWithChecks(level, events.events, path, seconds, o.contentDir, o.dataDir);
  // An error means the replay could not be carried out, while a failure further down means it ran
  // and a check broke. The error must be looked at first, since the other results say nothing
  // without a run.
  if (!r.error.empty()) {
    std::fprintf(stderr, "tirachinas-soak: %s\n", r.error.c_str());
    return r.badInput ? 2 : 1;
  }
  if (!r.failure.empty()) {
    std::printf("tirachinas-soak: %s, level %d: at %.6f s: %s\n", path.c_str(), level, r.clock, r.failure.c_str());
    return 1;
  }
  std::printf("tirachinas-soak: %s, level %d: %ld frames to %.3f s; every check held\n", path.c_str(), level, r.frames,
              r.clock);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  CommandLine cl("tirachinas-soak", Description());
  SoakOptions o;
  // Masking off the top bit keeps the seed from 0 to the largest int, the same range --seed
  // accepts, so a printed seed can be passed back in.
  o.seed = static_cast<int>(std::random_device{}() & 0x7fffffff);
  std::string replay;
  // The level and seconds are handed to Replay only; random matches do not receive them.
  int level = 1;
  double seconds = 0;
  cl.Number("--minutes", o.minutes, 0, 10080, "How long to run, in minutes of the wall clock (default 1)",
            CommandLine::Lower::kExcluded);
  cl.Integer("--seed", o.seed, 0, std::numeric_limits<int>::max(),
             "Seed of the random matches (default: a new one, printed at the end)");
  cl.Folder("--content", o.contentDir, "Content folder (default: the source tree's content/)");
  cl.DataFolder("--data-dir", o.dataDir,
                "Scratch folder for the matches' player files, in a folder soak-match of its own (default: a new "
                "temporary folder); with --replay, the player's files");
  cl.DataFolder("--out", o.outDir,
                "Where a failing match's events.txt and data/ go (default: a new folder in the temporary folder)");
  cl.InputFile("--replay", replay, "Run this events file with every check instead of random matches");
  cl.Integer("--level", level, 1, 9999, "With --replay: the level it starts at (default 1)");
  cl.Number("--seconds", seconds, 0, 86400,
            "With --replay: game seconds to run (default: 10 s past the file's last event)",
            CommandLine::Lower::kExcluded);
  if (auto code = cl.Parse(argc, argv)) return *code;

  std::error_code ec;
  // Remembered before a path is filled in, because afterwards a temporary folder looks the same as
  // one the user named. Only the temporary one may be deleted at the end.
  const bool scratch = o.dataDir.empty();
  if (scratch) {
    // The process id keeps runs going on at the same time in separate folders.
    o.dataDir = (fs::temp_directory_path() / ("tirachinas-soak-data-" + std::to_string(::getpid()))).string();
    // The error code form does not throw, and the code is not looked at: a folder that could not
    // be made shows up only when a match tries to use it.
    fs::create_directories(o.dataDir, ec);
  }
  // The status is kept in a variable so that the folder can be removed after the run and before
  // returning. Failing to remove it does not change the exit status.
  const int status = replay.empty() ? RunSoak(o) : Replay(replay, level, seconds, o);
  if (scratch) fs::remove_all(o.dataDir, ec);
  return status;
}
