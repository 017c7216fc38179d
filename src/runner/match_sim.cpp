#include "runner/match_sim.h"

#include <sstream>

#include "cli/command_line.h"
#include "platform/files.h"
#include "platform/material.h"
#include "runner/match_dump.h"
#include "runner/open_match.h"

std::unique_ptr<MatchSim> MatchSim::Open(const SimOptions& options, std::string& error, bool* badInput) {
  bool bad = false;
  std::unique_ptr<MatchSim> sim(new MatchSim);
  sim->options_ = options;
  GameResult loaded = LoadGame(options.contentDir);
  if (!loaded.ok()) {
    error = loaded.error;
  } else if (options.scene == "match" && (options.level < 1 || options.level > loaded.game->LevelCount())) {
    const std::string takes = "a level of the content, from 1 to " + std::to_string(loaded.game->LevelCount());
    error = CommandLine::Refusal("--level", takes, std::to_string(options.level));
    bad = true;
  } else {
    // A run from the menu picks its levels as it goes (startLevel 0).
    SimRun run{options.seconds, options.scene == "match" ? options.level : 0, loaded.game->LevelCount(),
               static_cast<int>(loaded.game->content->contenedorDatos.personajes.size())};
    error = CheckEvents(options.events, options.eventsSource, run);
    bad = !error.empty();
  }
  if (badInput) *badInput = bad;
  if (!error.empty()) return nullptr;

  sim->game_ = std::move(loaded.game);
  if (!options.dataDir.empty()) Files::SetPersistentDataPath(options.dataDir);
  // Material values outlive scenes (and, in one process, runs); a run starts
  // from the authored ones.
  Material::ResetAll();
  sim->headless_ = engine::MakeHeadlessRuntime();
  RegisterScenes(*sim->game_);
  if (options.scene == "menu")
    OpenGame(*sim->headless_);
  else
    OpenMatch(*sim->headless_, options.level);
  sim->start_ = sim->headless_->Time().unscaledTime;
  sim->ledger_ = std::make_unique<MatchLedger>(sim->game_->content->objectPollingSO);
  MatchSim* self = sim.get();
  sim->player_ = std::make_unique<EventPlayer>(*sim->headless_, *sim->game_, options.events, options.eventsSource,
                                               sim->start_, [self] { return self->Dump(); });
  return sim;
}

MatchSim::~MatchSim() {
  // The runtime goes first: its objects point into the game.
  player_.reset();
  headless_.runtime.reset();
}

const std::string& MatchSim::EventError() const {
  return player_->Refusal().empty() ? waitedInVain_ : player_->Refusal();
}

void MatchSim::Run() {
  RunUntil(options_.seconds);
  if (const SimEvent* e = player_->Waiting(); e != nullptr && EventError().empty()) {
    std::ostringstream msg;
    msg << player_->Where(*e) << "the run ended (--seconds " << options_.seconds << ") before it could run";
    waitedInVain_ = msg.str();
  }
}

double MatchSim::Clock() const { return headless_.runtime->Time().unscaledTime - start_; }

void MatchSim::Step() {
  headless_->RunFrame();
  ledger_->AfterFrame(Clock());
  player_->AfterFrame();
  ledger_->AfterEvents();
}

void MatchSim::RunUntil(double seconds) {
  const double frame = headless_.backend->FrameTime();
  while (EventError().empty() && Clock() < seconds - frame * 1e-3) Step();
}

std::uint64_t MatchSim::Instantiated() const { return headless_.runtime->Scenes().Active().CreatedCount(); }

nlohmann::ordered_json MatchSim::Dump() const {
  return MatchDump({*game_, *headless_.runtime, start_, &headless_.Sounds(), ledger_.get()});
}
