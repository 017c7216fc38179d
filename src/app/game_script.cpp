#include "app/game_script.h"

#include <limits>
#include <sstream>

#include "app/sound_log.h"
#include "cli/command_line.h"
#include "engine/scene/runtime.h"
#include "runner/match_dump.h"
#include "scenes/game_setup.h"

void GameScript::AddOptions(CommandLine& cl) {
  cl.InputFile("--events", eventsPath_, "Events file of tirachinas-sim to play in the window, on fixed 1/60 s frames");
  cl.OutputFile("--dump", dumpPath_, "Write the match's state as JSON to this file when the game ends", true);
}

std::string GameScript::Read(const LoadedGame& game, int level, int frames) {
  if (eventsPath_.empty()) return "";
  SimEventsResult read = ReadEventsFile(eventsPath_);
  if (!read.ok()) return read.error;
  // 0 frames means a run without end, so its length is infinite; 90 frames give 1.5 s.
  const double seconds = frames > 0 ? frames / 60.0 : std::numeric_limits<double>::infinity();
  std::ostringstream length;
  length << "--frames " << frames << ", " << seconds << " s";
  SimRun run{seconds, level, game.LevelCount(), static_cast<int>(game.content->contenedorDatos.personajes.size()),
             length.str()};
  if (std::string why = CheckEvents(read.events, eventsPath_, run); !why.empty()) return why;
  events_ = std::move(read.events);
  return "";
}

void GameScript::Start(engine::Runtime& runtime, LoadedGame& game, const std::string& contentDir) {
  runtime_ = &runtime;
  game_ = &game;
  start_ = runtime.Time().unscaledTime;
  if (!dumpPath_.empty()) sounds_ = &InstallSoundLog(runtime, contentDir);
  ledger_ = std::make_unique<MatchLedger>(game.content->objectPollingSO);
  // The dump function captures this, so the GameScript must stay where it is while the player
  // lives.
  player_ = std::make_unique<EventPlayer>(runtime, game, std::move(events_), eventsPath_, start_, [this] {
    return MatchDump({*game_, *runtime_, start_, sounds_ ? &sounds_->Records() : nullptr, ledger_.get()});
  });
}

bool GameScript::AfterFrame() {
  if (!player_) return true;
  // The ledger is called on both sides of the player, and reads the clock before an event can
  // restart it.
  ledger_->AfterFrame(player_->Clock());
  player_->AfterFrame();
  ledger_->AfterEvents();
  return player_->Refusal().empty();
}

const std::string& GameScript::Refusal() const {
  static const std::string none;
  return player_ ? player_->Refusal() : none;
}

std::string GameScript::Finish() {
  if (!player_) return "";
  // The end dump is written even when a dump verb's file could not be.
  std::string error;
  if (!dumpPath_.empty()) WriteDump(dumpPath_, player_->Dump(), error);
  // A dump verb's error goes first; the end dump's is returned only without one.
  return player_->Error().empty() ? error : player_->Error();
}
