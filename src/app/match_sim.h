// A match run headless, as tirachinas-sim runs it: the game loaded from a
// content folder, the match of one level opened on the headless runtime
// (fixed 1/60 s frames), the events of an events file run on the match
// clock, and the state written as JSON at the end.
//
// The match clock counts game seconds from the moment the match scene is
// loaded; the first frame ends at 1/60 s and runs the match's start-up steps.
// Each Step runs one frame and then every event whose time the clock has
// reached (sim_events.h).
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

#include "core/game_setup.h"
#include "engine/headless/headless_runtime.h"
#include "sim_card_camera_verbs.h"
#include "sim_events.h"

struct SimOptions {
  // "match": the match of `level`, opened past the menu; "menu": the whole
  // game from its start scene (sim_session.h).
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
  static std::unique_ptr<MatchSim> Open(const SimOptions& options, std::string& error,
                                        bool* badInput = nullptr);
  ~MatchSim();
  MatchSim(const MatchSim&) = delete;
  MatchSim& operator=(const MatchSim&) = delete;

  // Game seconds since the match scene was loaded (since the start scene,
  // for a run of the whole game).
  double Clock() const;
  // Game seconds on the events' clock: since the scene the last wait-scene
  // waited for was shown, else the same as Clock().
  double EventClock() const;
  // One frame, then the events that are due.
  void Step();
  // Frames until the clock reaches `seconds` (within a thousandth of a frame).
  void RunUntil(double seconds);
  // To the end of the run (options.seconds), or to an event that cannot run;
  // events still waiting at the end are an error (EventError).
  void Run();
  // "" or the message of the event that stopped the run ("events.txt:3: ...").
  const std::string& EventError() const { return eventError_; }

  // Scene objects created since the match scene was loaded.
  std::uint64_t Instantiated() const;
  nlohmann::ordered_json Dump() const;

  engine::HeadlessRuntime& Headless() { return headless_; }
  LoadedGame& Game() { return *game_; }
  const SimOptions& Options() const { return options_; }

 private:
  MatchSim() = default;
  void RunDueEvents();
  void DumpMatch(nlohmann::ordered_json& out) const;
  // restart and next-level, which need the match shown; "" or the problem.
  std::string RunMatchReset(const SimEvent& e);

  SimOptions options_;
  std::unique_ptr<LoadedGame> game_;  // outlives the runtime below
  engine::HeadlessRuntime headless_;
  double start_ = 0;
  double eventStart_ = 0;
  std::size_t nextEvent_ = 0;
  SimCardCameraVerbs::Player pointer_;
  std::string eventError_;
};

// The whole command line of tirachinas-sim; returns the exit status
// (0 done, 1 content or output that cannot be used, 2 a wrong option or
// events file).
int RunSimCommand(int argc, char** argv);
