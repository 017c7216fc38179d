// The game's scripted run, for checks in a real window: --events FILE plays
// an events file (the verbs of tirachinas-sim, sim_verbs.h) through the
// window's own input facility, and --dump PATH writes the match's state as
// JSON (the dump of tirachinas-sim, match_dump.h) when the game ends. With
// either option every frame steps a fixed 1/60 s of game time, so that the
// events fall on the same frames however fast the machine draws; the match
// clock counts from the match scene's load, as in tirachinas-sim.
//
// An event that cannot run (a tap that cannot land) stops the game: AfterFrame
// returns false and Refusal() names the file and the line (exit 2, no dump).
//
// Order: AddOptions before parsing; Read once the content is loaded; Start
// before the match is opened (the sounds are kept from there); AfterFrame
// after every frame; Finish once the loop ends, before the runtime goes.
#pragma once

#include <memory>
#include <string>

#include "runner/event_player.h"
#include "runner/match_ledger.h"
#include "runner/sim_events.h"

class CommandLine;
namespace engine {
class Runtime;
}
struct LoadedGame;
class SoundLog;

class GameScript {
 public:
  void AddOptions(CommandLine& cl);
  bool Active() const { return !eventsPath_.empty() || !dumpPath_.empty(); }
  // "" or the message for an events file that cannot be used (exit 2).
  // `frames` is the run's length (0: until the window is closed).
  std::string Read(const LoadedGame& game, int level, int frames);
  void Start(engine::Runtime& runtime, LoadedGame& game, const std::string& contentDir);
  // False when the events stopped on one that cannot run.
  bool AfterFrame();
  const std::string& Refusal() const;
  // "" or why the dump (or a dump verb's file) could not be written (exit 1).
  std::string Finish();

 private:
  std::string eventsPath_, dumpPath_;
  std::vector<SimEvent> events_;
  engine::Runtime* runtime_ = nullptr;
  LoadedGame* game_ = nullptr;
  SoundLog* sounds_ = nullptr;
  double start_ = 0;
  std::unique_ptr<EventPlayer> player_;
  std::unique_ptr<MatchLedger> ledger_;
};
