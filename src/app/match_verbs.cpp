// The match's own verbs: the two resets and a snapshot of the state.
#include "core/match_scene.h"
#include "event_player.h"
#include "match_dump.h"
#include "sim_verbs.h"

namespace {

std::string CheckNextLevel(const SimEvent&, SimRun& run) {
  if (run.startLevel >= run.levelCount)
    return "next-level from level " + std::to_string(run.startLevel) + ", the last of the content's " +
           std::to_string(run.levelCount) + " levels";
  ++run.startLevel;
  return "";
}

// A file that cannot be written does not stop the run: the end dump is
// still wanted.
std::string Dump(EventPlayer& player, const SimEvent& e) {
  std::string error;
  if (!WriteDump(e.args[0], player.Dump(), error) && player.Error().empty()) player.Error() = error;
  return "";
}

std::string Restart(EventPlayer&, const SimEvent&) {
  MatchScene::Restart();
  return "";
}

std::string NextLevel(EventPlayer&, const SimEvent&) {
  MatchScene::NextLevel();
  return "";
}

}  // namespace

std::vector<SimVerbDef> MatchVerbs() {
  return {
      {.name = SimVerb::kRestart,
       .usage = "restart",
       .help = "the interface's restart: tween sweep, routines stopped, score, HUD, deck and attempt reset",
       .perform = Restart},
      {.name = SimVerb::kNextLevel,
       .usage = "next-level",
       .help = "the interface's next level: terrain out and in, level raised, rebuilt, score, HUD, deck reset",
       .checkRun = CheckNextLevel,
       .perform = NextLevel},
      {.name = "dump",
       .usage = "dump PATH",
       .help = "write the state as JSON to PATH at this moment",
       .minArgs = 1, .maxArgs = 1, .perform = Dump},
  };
}
