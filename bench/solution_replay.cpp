// Every stored solution of the content (content/solutions/level_NNN.events,
// a new player's deck) replayed headless through tirachinas-sim's own
// runner, for the seconds its "# expect won score=N seconds=T" line gives.
// Each is played three times; the fastest run stands for the machine
// undisturbed, and every run must end won with the expected score (exit 1
// otherwise, with no figures).
//
// With --seconds S each match runs S seconds instead (at least the
// solution's own): the solution, then the level at rest after it; the score
// is then checked at the solution's end.
//
// Only the frames are timed, on the thread's CPU clock: loading the game and
// opening the match are outside the figure, as they are outside a match's
// frame rate. Printed for each level: its frames, CPU time per frame and the
// speed against real time (match seconds per CPU second); then the slowest
// levels (target: at least 6000x real time at the slowest) and a digest of
// all the dumps, equal between builds that play the same matches.
//
// bench_solution_replay [--content DIR] [--level N] [--seconds S]
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "runner/match_sim.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 3;
constexpr double kTarget = 6000;

double CpuNow() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::uint64_t Digest(std::uint64_t h, const std::string& text) {
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

struct Replay {
  int level = 0, frames = 0;
  double seconds = 0, cpu = 0;
  std::string dump;
};

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): what bad input raises is caught where it is read
int main(int argc, char** argv) {
  std::string content = TIRACHINAS_CONTENT_DIR;
  int only = 0;
  double span = 0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--content" && i + 1 < argc) {
      content = argv[++i];
      // NOLINTNEXTLINE(bugprone-branch-clone): each of these options takes the next argument as its value
    } else if (a == "--level" && i + 1 < argc && (only = std::atoi(argv[i + 1])) > 0) {
      ++i;
    } else if (a == "--seconds" && i + 1 < argc && (span = std::atof(argv[i + 1])) > 0) {
      ++i;
    } else {
      std::fprintf(stderr, "usage: bench_solution_replay [--content DIR] [--level N] [--seconds S]\n");
      return 2;
    }
  }
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(fs::path(content) / "solutions"))
    if (std::regex_match(e.path().filename().string(), std::regex("level_[0-9]+\\.events"))) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::fprintf(stderr, "bench_solution_replay: no stored solutions in %s/solutions\n", content.c_str());
    return 1;
  }
  char pattern[] = "/tmp/tirachinas-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path data = pattern;

  const std::regex expect("^# expect won score=([0-9]+) seconds=([0-9.]+)$");
  std::vector<Replay> replays;
  std::uint64_t digest = 14695981039346656037ull;
  for (const fs::path& file : files) {
    const int level = std::atoi(file.stem().string().substr(6).c_str());
    if (only && level != only) continue;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::smatch m;
    std::string line;
    long long score = -1;
    double seconds = 0;
    for (std::istringstream lines(text.str()); std::getline(lines, line);)
      if (std::regex_match(line, m, expect)) {
        score = std::atoll(m[1].str().c_str());
        seconds = std::atof(m[2].str().c_str());
      }
    if (score < 0) {
      std::fprintf(stderr, "bench_solution_replay: %s: no \"# expect won score=N seconds=T\" line\n", file.c_str());
      return 1;
    }
    SimOptions options;
    options.contentDir = content;
    options.level = level;
    const double run = std::max(seconds, span);
    options.seconds = run;
    options.eventsSource = file.string();
    SimEventsResult parsed = ParseEvents(text.str(), file.string());
    if (!parsed.error.empty()) {
      std::fprintf(stderr, "bench_solution_replay: %s\n", parsed.error.c_str());
      return 1;
    }
    options.events = parsed.events;
    Replay best;
    for (int round = 0; round < kRounds; ++round) {
      fs::remove_all(data);
      fs::create_directories(data);
      options.dataDir = data.string();
      std::string error;
      std::unique_ptr<MatchSim> sim = MatchSim::Open(options, error);
      if (!sim) {
        std::fprintf(stderr, "bench_solution_replay: level %d: %s\n", level, error.c_str());
        return 1;
      }
      Replay r;
      r.level = level;
      r.seconds = run;
      const double frameTime = sim->Headless().backend->FrameTime();
      double cpu = 0;
      nlohmann::ordered_json dump;
      for (double until : {seconds, run}) {
        const double start = CpuNow();
        while (sim->EventError().empty() && sim->Clock() < until - frameTime * 1e-3) {
          sim->Step();
          ++r.frames;
        }
        cpu += CpuNow() - start;
        if (dump.is_null()) dump = sim->Dump();
      }
      r.cpu = cpu;
      if (!sim->EventError().empty() || dump["enemies"].get<int>() != 0 || dump["score"].get<long long>() != score) {
        std::fprintf(stderr, "bench_solution_replay: level %d no longer plays to its score %lld (%s)\n", level, score,
                     sim->EventError().empty() ? dump.dump().substr(0, 200).c_str() : sim->EventError().c_str());
        return 1;
      }
      r.dump = dump.dump() + sim->Dump().dump();
      if (round > 0 && r.dump != best.dump) {
        std::fprintf(stderr, "bench_solution_replay: level %d: round %d played a different match\n", level, round);
        return 1;
      }
      if (round == 0 || r.cpu < best.cpu) best = std::move(r);
    }
    digest = Digest(digest, best.dump);
    std::printf("level %2d: %5d frames, CPU %6.2f us per frame, %7.0fx real time\n", level, best.frames,
                best.cpu / best.frames * 1e6, best.seconds / best.cpu);
    replays.push_back(std::move(best));
  }
  fs::remove_all(data);
  std::sort(replays.begin(), replays.end(),
            [](const Replay& a, const Replay& b) { return a.seconds / a.cpu < b.seconds / b.cpu; });
  std::printf("slowest:");
  for (std::size_t i = 0; i < std::min<std::size_t>(3, replays.size()); ++i)
    std::printf(" level %d %.0fx;", replays[i].level, replays[i].seconds / replays[i].cpu);
  const double slowest = replays.front().seconds / replays.front().cpu;
  std::printf(" target at least %.0fx at the slowest\n", kTarget);
  std::printf("%zu solutions replayed to their scores, %d rounds each, %s; dumps digest %016llx\n", replays.size(),
              kRounds,
              span > 0 ? ("each for at least " + std::to_string(static_cast<int>(span)) + " s").c_str()
                       : "each for its own seconds",
              static_cast<unsigned long long>(digest));
  return slowest >= kTarget ? 0 : 1;
}
