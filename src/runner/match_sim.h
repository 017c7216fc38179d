// A match run headless, as tirachinas-sim runs it: the game loaded from a
// content folder, the match of one level opened on the headless runtime
// (fixed 1/60 s frames), the events of an events file run on the match
// clock, and the state written as JSON at the end.
//
// The match clock counts the seconds of frames from the moment the match
// scene is loaded (for a run of the whole game, the start scene), unscaled:
// while the game is paused (time scale 0) it goes on, so that the events
// that resume it still come. The first frame ends at 1/60 s and runs the
// match's start-up steps.
// Each Step runs one frame and then the events player (event_player.h): the
// scripted pointers' next steps and every event whose time the clock has
// reached; the ledger (match_ledger.h) looks at the match after the frame
// and again after the events.
//
// One MatchSim at a time per process: the runtime, the template and asset
// registries and the game's static fields (LevelManager::nivel,
// GameManager::juegoEstado) are process-wide. The MatchSim owns the loaded
// game and the runtime; pointers it hands out live as long as it does.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/headless/headless_runtime.h"
#include "runner/event_player.h"
#include "runner/match_ledger.h"
#include "runner/sim_events.h"
#include "scenes/game_setup.h"

struct SimOptions {
  // "match": the match of `level`, opened past the menu; "menu": the whole
  // game from its start scene (session_verbs.h).
  std::string scene = "match";
  int level = 1;
  std::string dataDir;  // the player's files; empty: the per-user folder
  std::string contentDir = TIRACHINAS_CONTENT_DIR;
  double seconds = 3;
  std::vector<SimEvent> events;
  std::string eventsSource = "events";  // the events file's name, for messages
};

class MatchSim {
 public:
  // Loads the game and opens the match. Null with `error` set when the
  // content is refused, the level is outside it or an event cannot run;
  // `badInput` then tells a wrong option or events file (exit 2) from
  // content that cannot be used (exit 1).
  static std::unique_ptr<MatchSim> Open(const SimOptions& options, std::string& error, bool* badInput = nullptr);
  ~MatchSim();
  MatchSim(const MatchSim&) = delete;
  MatchSim& operator=(const MatchSim&) = delete;

  // Seconds of frames since the match scene was loaded (unscaled).
  double Clock() const;
  // One frame, then the events that are due.
  void Step();
  // Frames until the clock reaches `seconds` (within a thousandth of a frame).
  void RunUntil(double seconds);
  // To the end of the run (options.seconds), or to an event that cannot run;
  // an event still waiting for its scene at the end stops the run too.
  void Run();
  // "" or the message of the event that stopped the run ("events.txt:3: ...").
  const std::string& EventError() const;

  // Scene objects created since the match scene was loaded.
  std::uint64_t Instantiated() const;
  nlohmann::ordered_json Dump() const;

  engine::HeadlessRuntime& Headless() { return headless_; }
  EventPlayer& Events() { return *player_; }
  const MatchLedger& Ledger() const { return *ledger_; }
  LoadedGame& Game() { return *game_; }
  const SimOptions& Options() const { return options_; }

 private:
  MatchSim() = default;

  SimOptions options_;
  std::unique_ptr<LoadedGame> game_;  // outlives the runtime below
  engine::HeadlessRuntime headless_;
  double start_ = 0;
  std::unique_ptr<EventPlayer> player_;
  std::unique_ptr<MatchLedger> ledger_;
  std::string waitedInVain_;
};

// The whole command line of tirachinas-sim; returns the exit status
// (0 done, 1 content or output that cannot be used, 2 a wrong option or
// events file).
int RunSimCommand(int argc, char** argv);
