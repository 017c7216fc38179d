// The match's own verbs: the two resets and a snapshot of the state.
#include "flight/game_manager.h"
#include "menu/level_manager.h"
#include "runner/event_player.h"
#include "runner/match_dump.h"
#include "runner/sim_verbs.h"
#include "scenes/game_setup.h"
#include "scenes/match_scene.h"

namespace {

std::string CheckNextLevel(const SimEvent&, SimRun& run) {
  if (run.startLevel == 0) return "";  // a run from the menu: checked as it goes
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
  if (GameManager::gameManager == nullptr) return "no match is shown";
  MatchScene::Restart();
  return "";
}

std::string NextLevel(EventPlayer& player, const SimEvent&) {
  if (GameManager::gameManager == nullptr) return "no match is shown";
  const int levels = player.Game().LevelCount();
  if (LevelManager::nivel >= levels)
    return "level " + std::to_string(LevelManager::nivel) + " is the last of the content's " + std::to_string(levels);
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
       .minArgs = 1,
       .maxArgs = 1,
       .perform = Dump},
  };
}
