#include "evaluate.h"

#include <cstdio>
#include <sstream>

#include "flight/game_manager.h"
#include "runner/match_sim.h"

namespace solver {

namespace {
constexpr double kPhysicsStart = 2.5;
}  // namespace

std::string EvaluateJob(int level, const std::string& dataDir, double seconds, bool stopAtWin,
                        const std::vector<Shot>& shots) {
  char head[64];
  std::snprintf(head, sizeof head, "%d|%.3f|%d|", level, seconds, stopAtWin ? 1 : 0);
  return head + dataDir + "|" + EventsText(shots);
}

std::string RunJob(const std::string& job, const std::string& contentDir) {
  std::istringstream in(job);
  std::string level, seconds, stop, dataDir;
  std::getline(in, level, '|');
  std::getline(in, seconds, '|');
  std::getline(in, stop, '|');
  // A bar ends each of the first four fields, so the data folder must not contain one; the rest is
  // taken whole as events.
  std::getline(in, dataDir, '|');
  std::string events((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  SimOptions o;
  o.level = std::stoi(level);
  o.seconds = std::stod(seconds);
  o.dataDir = dataDir;
  o.contentDir = contentDir;
  o.eventsSource = "solution";
  SimEventsResult parsed = ParseEvents(events, o.eventsSource);
  if (!parsed.ok()) return "!" + parsed.error;
  o.events = std::move(parsed.events);
  std::string error;
  std::unique_ptr<MatchSim> sim = MatchSim::Open(o, error);
  if (!sim) return "!" + error;
  double wonAt = -1;
  while (sim->EventError().empty() && sim->Clock() < o.seconds - 1e-4) {
    sim->Step();
    const GameManager* gm = GameManager::gameManager;
    // The enemies group fills when the level is placed, 0.1 s in; the
    // physics runs from 2.5 s.
    if (wonAt < 0 && sim->Clock() > kPhysicsStart && gm && gm->enemigos && gm->enemigos->ChildCount() == 0)
      wonAt = sim->Clock();
    // With a win at 7.2 the match ends on the first step past 8.2.
    if (stop == "1" && wonAt >= 0 && sim->Clock() > wonAt + 1) break;
  }
  if (!sim->EventError().empty()) return "!" + sim->EventError();
  const GameManager& gm = *GameManager::gameManager;
  int candies = 0;
  // A set entry gives its bit: candies 0 and 2 give 5.
  for (std::size_t i = 0; i < gm.caramelos.size(); ++i)
    if (gm.caramelos[i]) candies |= 1 << i;
  char out[128];
  std::snprintf(out, sizeof out, "ok %d %d %d %.4f", gm.score, gm.enemigos->ChildCount(), candies, wonAt);
  return out;
}

Outcome ParseOutcome(const std::string& result) {
  Outcome o;
  // An empty result counts as a failure too.
  if (result.empty() || result[0] == '!') {
    o.error = result.empty() ? "no result" : result.substr(1);
    return o;
  }
  std::istringstream in(result);
  std::string word;
  in >> word >> o.score >> o.enemies >> o.candies >> o.wonAt;
  o.ok = word == "ok" && !in.fail();
  if (!o.ok) o.error = "unreadable result: " + result;
  return o;
}

}  // namespace solver
