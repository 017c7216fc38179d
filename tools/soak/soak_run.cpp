#include "soak_run.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <sstream>

#include "hud/ui_manager.h"
#include "menu/level_manager.h"
#include "platform/scene.h"
#include "runner/match_sim.h"
#include "scenes/game_setup.h"
#include "soak_checks.h"
#include "soak_player.h"

namespace {

namespace fs = std::filesystem;

// Match lengths, in game seconds: long enough for several throws, a win or
// a loss, short enough that many levels and players come round.
constexpr double kShortest = 20, kLongest = 120;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// splitmix64: well-spread match seeds from the soak's seed and the index.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

std::string Fixed(double v, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", digits, v);
  return buffer;
}

// The content's level and character type counts, from a load of its own.
bool ContentCounts(const std::string& contentDir, int& levels, int& types, std::string& error) {
  GameResult loaded = LoadGame(contentDir);
  if (!loaded.ok()) {
    error = loaded.error;
    return false;
  }
  levels = loaded.game->LevelCount();
  types = static_cast<int>(loaded.game->content->contenedorDatos.personajes.size());
  return true;
}

// Steps `sim` with the checks (and, when given, the player) until `seconds`,
// `deadline` or a failure.
SoakResult Drive(MatchSim& sim, SoakPlayer* player, double seconds, double deadline) {
  SoakResult r;
  SoakChecks checks(sim);
  const double frame = sim.Headless().backend->FrameTime();
  while (sim.Clock() < seconds - frame * 1e-3 && Now() < deadline) {
    sim.Step();
    ++r.frames;
    r.clock = sim.Clock();
    if (!sim.EventError().empty()) {
      r.failure = "an event could not run: " + sim.EventError();
      break;
    }
    if (std::string why = checks.Check(); !why.empty()) {
      r.failure = why;
      break;
    }
    // An exit leaves for the menu: the match is over.
    if (SceneManager::ActiveScene().Name() != kMatchSceneName) {
      r.exits = 1;
      break;
    }
    // Only events the match will still run, within its length as the
    // runner checks it (times are written to a millionth).
    if (player && sim.Clock() + frame <= seconds - 1e-6) player->AfterStep(sim);
  }
  r.clock = sim.Clock();
  const MatchLedger& ledger = sim.Ledger();
  r.launches = ledger.LaunchesInMatch();
  r.kills = static_cast<int>(ledger.Kills().size());
  r.breaks = static_cast<int>(ledger.BlocksBroken().size());
  if (UIManager::uIManager) r.wins = UIManager::uIManager->winRoutinesStarted;
  r.dump = sim.Dump().dump();
  return r;
}

std::unique_ptr<MatchSim> OpenSim(int level, std::vector<SimEvent> events, const std::string& source, double seconds,
                                  const std::string& contentDir, const std::string& dataDir, std::string& error,
                                  bool* badInput = nullptr) {
  SimOptions o;
  o.level = level;
  o.contentDir = contentDir;
  o.dataDir = dataDir;
  o.seconds = seconds;
  o.events = std::move(events);
  o.eventsSource = source;
  return MatchSim::Open(o, error, badInput);
}

std::string MatchFolder(const std::string& dataDir) { return (fs::path(dataDir) / "soak-match").string(); }

// The length a replay of a failing match runs: half a frame past the step
// that failed, so that the last event (given for that step) is within it
// whatever the rounding of the times.
double ReplayLength(const SoakResult& r) { return r.clock + 1.0 / 120; }

// The events file of a failing match: its header, then the events.
std::string FailureFile(const SoakOptions& o, const SoakMatch& m, const SoakResult& r, const std::string& out) {
  std::ostringstream s;
  s << "# tirachinas-soak --seed " << o.seed << ": match " << m.index << ", level " << m.level << ", " << m.profile.name
    << "\n";
  s << "# at " << Fixed(r.clock, 6) << " s: " << r.failure << "\n";
  s << "# tirachinas-sim --content " << o.contentDir << " --data-dir " << out << "/data --level " << m.level
    << " --seconds " << Fixed(ReplayLength(r), 6) << " --events " << out << "/events.txt --dump " << out
    << "/dump.json\n";
  s << r.eventsText;
  return s.str();
}

}  // namespace

bool ReportFailure(const SoakOptions& o, const SoakMatch& m, const SoakResult& r) {
  std::string out = o.outDir;
  if (out.empty())
    out = (fs::temp_directory_path() / ("tirachinas-soak-" + std::to_string(o.seed) + "-" + std::to_string(m.index)))
              .string();
  const std::string text = FailureFile(o, m, r, out);
  std::error_code ec;
  fs::create_directories(out, ec);
  std::ofstream(fs::path(out) / "events.txt", std::ios::trunc) << text;
  std::string problem = WriteProfile(m.profile, out + "/data");

  std::printf("tirachinas-soak: seed %d, match %d (level %d, %s): at %s s: %s\n", o.seed, m.index, m.level,
              m.profile.name.c_str(), Fixed(r.clock, 6).c_str(), r.failure.c_str());
  std::printf("%s", text.c_str());
  if (!problem.empty()) {
    std::printf("tirachinas-soak: %s\n", problem.c_str());
    return false;
  }

  // The replay works on a copy, so the files stay as the match found them.
  const std::string replayData = out + "/replay-data";
  bool same = false;
  std::string why;
  if (std::string p = WriteProfile(m.profile, replayData); !p.empty()) {
    why = p;
  } else {
    SimEventsResult events = ReadEventsFile(out + "/events.txt");
    if (!events.ok()) {
      why = events.error;
    } else {
      // Under the name the match ran with, so an event's failure reads the
      // same in both.
      SoakResult again = ReplayWithChecks(m.level, events.events, "events.txt", ReplayLength(r), o.contentDir,
                                          replayData);
      same = again.failure == r.failure && std::abs(again.clock - r.clock) < 1e-6;
      why = !again.error.empty()    ? again.error
            : again.failure.empty() ? "every check held"
                                    : "at " + Fixed(again.clock, 6) + " s: " + again.failure;
    }
  }
  fs::remove_all(replayData, ec);
  if (same)
    std::printf("tirachinas-soak: the events file reproduces it (%s/events.txt)\n", out.c_str());
  else
    std::printf("tirachinas-soak: the events file did not reproduce it: %s (%s/events.txt)\n", why.c_str(),
                out.c_str());
  return same;
}

SoakMatch PlanMatch(int soakSeed, int index, int levelCount, int characterTypes) {
  SoakMatch m;
  m.index = index;
  m.seed = Mix(Mix(static_cast<std::uint64_t>(soakSeed)) ^ static_cast<std::uint64_t>(index));
  std::mt19937_64 rng(m.seed);
  m.level = std::uniform_int_distribution<int>(1, levelCount)(rng);
  m.seconds = std::uniform_real_distribution<double>(kShortest, kLongest)(rng);
  m.profile = RandomProfile(rng, characterTypes);
  return m;
}

SoakResult PlaySoakMatch(const SoakMatch& match, const std::string& contentDir, const std::string& dataDir,
                         double deadline) {
  SoakResult r;
  const std::string folder = MatchFolder(dataDir);
  if (std::string problem = WriteProfile(match.profile, folder); !problem.empty()) {
    r.error = problem;
    return r;
  }
  // The match's length is not known to the runner's check of the events, as
  // they come while it runs; the player keeps within it.
  std::unique_ptr<MatchSim> sim = OpenSim(match.level, {}, "events.txt", match.seconds, contentDir, folder, r.error);
  if (!sim) return r;
  int levels = sim->Game().LevelCount();
  int types = static_cast<int>(sim->Game().content->contenedorDatos.personajes.size());
  SoakPlayer player(match.seed ^ 0x5bd1e995u, levels, types, kSoakHeaderLines + 1);
  r = Drive(*sim, &player, match.seconds, deadline);
  r.events = player.Events();
  r.restarts = player.Restarts();
  r.nextLevels = player.NextLevels();
  r.presses = player.Presses();
  r.eventsText = player.EventsText();
  return r;
}

SoakResult ReplayWithChecks(int level, const std::vector<SimEvent>& events, const std::string& source, double seconds,
                            const std::string& contentDir, const std::string& dataDir) {
  SoakResult r;
  std::unique_ptr<MatchSim> sim = OpenSim(level, events, source, seconds, contentDir, dataDir, r.error, &r.badInput);
  if (!sim) return r;
  SoakResult driven = Drive(*sim, nullptr, seconds, std::numeric_limits<double>::infinity());
  driven.events = static_cast<int>(events.size());
  return driven;
}

int RunSoak(const SoakOptions& o) {
  int levels = 0, types = 0;
  std::string error;
  if (!ContentCounts(o.contentDir, levels, types, error)) {
    std::fprintf(stderr, "tirachinas-soak: %s\n", error.c_str());
    return 1;
  }
  const double start = Now();
  const double deadline = start + o.minutes * 60;
  long frames = 0;
  int matches = 0;
  SoakResult sum;
  double gameSeconds = 0;
  std::map<int, int> byLevel;
  while (Now() < deadline) {
    const SoakMatch m = PlanMatch(o.seed, matches, levels, types);
    SoakResult r = PlaySoakMatch(m, o.contentDir, o.dataDir, deadline);
    if (!r.error.empty()) {
      std::fprintf(stderr, "tirachinas-soak: match %d: %s\n", m.index, r.error.c_str());
      return 1;
    }
    ++matches;
    ++byLevel[m.level];
    frames += r.frames;
    gameSeconds += r.clock;
    sum.events += r.events;
    sum.restarts += r.restarts;
    sum.nextLevels += r.nextLevels;
    sum.presses += r.presses;
    sum.exits += r.exits;
    sum.launches += r.launches;
    sum.kills += r.kills;
    sum.breaks += r.breaks;
    sum.wins += r.wins;
    if (!r.failure.empty()) {
      ReportFailure(o, m, r);
      return 1;
    }
  }
  std::string perLevel;
  for (const auto& [level, n] : byLevel)
    perLevel += (perLevel.empty() ? "" : ", ") + std::to_string(level) + ": " + std::to_string(n);
  std::printf(
      "tirachinas-soak: seed %d, %s minutes: %d matches (by starting level %s), %d events (%d restarts, %d next "
      "levels, %d interface presses, %d left by an exit), %ld frames, %s game seconds; %d throws, %d enemies killed, "
      "%d blocks broken, %d wins; every check "
      "held\n",
      o.seed, Fixed((Now() - start) / 60, 2).c_str(), matches, perLevel.c_str(), sum.events, sum.restarts,
      sum.nextLevels, sum.presses, sum.exits, frames, Fixed(gameSeconds, 1).c_str(), sum.launches, sum.kills,
      sum.breaks, sum.wins);
  return 0;
}
