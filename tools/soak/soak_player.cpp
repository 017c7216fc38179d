#include "soak_player.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>
#include <vector>

#include "flight/honda.h"
#include "menu/level_manager.h"
#include "runner/match_sim.h"
#include "runner/sim_verbs.h"

namespace {

using Hand = PointerScript::Hand;

// The card bar's two pages show types 0 to 5: what `pick` can reach.
constexpr int kCardTypes = 6;

// The match interface's controls a player may tap (an exit ends the soak's
// match: the menu comes).
const char* const kControls[] = {"Pause",   "Resume", "PauseRestart", "Continue", "NextLevel",
                                 "Restart", "Exit",   "LossExit",     "WinExit"};

std::string Num(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  return buffer;
}

}  // namespace

SoakPlayer::SoakPlayer(std::uint64_t seed, int levelCount, int characterTypes, int firstLine)
    : rng_(seed), levelCount_(levelCount), characterTypes_(characterTypes), line_(firstLine) {}

void SoakPlayer::Give(MatchSim& sim, const std::string& words) {
  char time[32];
  std::snprintf(time, sizeof time, "%.6f", sim.Clock() + sim.Headless().backend->FrameTime());
  const std::string line = std::string(time) + " " + words;
  SimEventsResult parsed = ParseEvents(line, "soak");
  assert(parsed.ok() && parsed.events.size() == 1);
  SimEvent e = parsed.events.front();
  e.line = line_++;
  sim.Events().Add(std::move(e));
  text_ += line + "\n";
  ++events_;
  restarts_ += words == SimVerb::kRestart;
  nextLevels_ += words == SimVerb::kNextLevel;
  presses_ += words.starts_with("press ");
}

// A pull back and down or up from the anchor, mostly as a player aims;
// now and then any way at all, short pulls that cancel included.
std::string SoakPlayer::Drag() {
  double dx = 0, dy = 0;
  if (Chance(0.85)) {
    dx = Uniform(-3.6, -0.8);
    dy = Uniform(-2.6, 2.0);
  } else {
    const double r = Uniform(0, 4.5), a = Uniform(0, 2 * std::numbers::pi);
    dx = r * std::cos(a);
    dy = r * std::sin(a);
  }
  return "drag " + Num(dx) + " " + Num(dy) + " " + std::to_string(Between(1, 30));
}

// Mostly what a player does next: pull a loaded character, else pick a
// card; now and then anything at all.
std::string SoakPlayer::Choose() {
  const bool loaded = Honda::honda != nullptr && Honda::honda->isPickable;
  int roll = Between(0, 99);
  if (roll < 40) roll = loaded ? 30 : 0;
  if (roll < 28) {
    const std::string pick = "pick " + std::to_string(Between(0, std::min(characterTypes_, kCardTypes) - 1));
    return steady_.count(pick) ? pick : "";
  }
  if (roll < 58) {
    held_ = true;
    return Drag();
  }
  if (roll < 64) return "tap";
  if (roll < 68) return "wheel " + std::to_string(Between(-8, 8));
  if (roll < 71) return "pinch " + std::to_string(Between(40, 700)) + " " + std::to_string(Between(40, 700));
  if (roll < 74) return SimVerb::kRestart;
  if (roll < 76 && LevelManager::nivel < levelCount_) return SimVerb::kNextLevel;
  if (roll < 82) return Press();
  return "";
}

// One of the controls shown now, at random; "" when none is.
std::string SoakPlayer::Press() {
  // An exit ends the match, so it is kept for one choice in five.
  const bool exits = Chance(0.2);
  std::vector<std::string> shown;
  for (const char* name : kControls) {
    const std::string words = std::string("press ") + name;
    if (steady_.count(words) && (exits || !std::string_view(name).ends_with("Exit"))) shown.push_back(words);
  }
  if (shown.empty()) return "";
  return shown[static_cast<std::size_t>(Between(0, static_cast<int>(shown.size()) - 1))];
}

// A card or control that slides (the card bar leaving on a restart, an
// outcome panel coming in) may be on the screen when the tap is chosen and
// off it on the frame the tap lands: the hand taps only what stood still
// over the last frame.
void SoakPlayer::SeeTargets() {
  std::map<std::string, Vec2> seen;
  Vec2 at;
  for (int tipo = 0; tipo < std::min(characterTypes_, kCardTypes); ++tipo)
    if (PickWouldLand(tipo, &at).empty()) seen["pick " + std::to_string(tipo)] = at;
  for (const char* name : kControls)
    if (PressWouldLand(name, &at).empty()) seen[std::string("press ") + name] = at;
  steady_.clear();
  for (const auto& [words, point] : seen)
    if (auto it = targets_.find(words); it != targets_.end() && it->second == point) steady_.insert(words);
  targets_ = std::move(seen);
}

void SoakPlayer::AfterStep(MatchSim& sim) {
  // The targets are looked at only over the last two steps before it may
  // act (the search is costly every frame); a gap forgets them.
  if (sim.Clock() + 2 * sim.Headless().backend->FrameTime() >= next_)
    SeeTargets();
  else
    targets_.clear();
  EventPlayer& events = sim.Events();
  // An exit has begun (the menu comes in a later frame): nothing more.
  if (LevelManager::nivel == 0) return;
  if (events.Pending() > 0) return;
  const PointerScript& pointer = events.Pointer();
  if (pointer.Busy(Hand::kMouse) || pointer.Busy(Hand::kFinger) || pointer.Busy(Hand::kPinch)) return;
  const double now = sim.Clock();
  if (now < next_) return;
  next_ = now + Uniform(0.05, 1.0);
  if (held_) {
    held_ = false;
    Give(sim, "release");
    tapAt_ = Chance(0.7) ? now + Uniform(0.15, 2.5) : -1;
    return;
  }
  if (tapAt_ >= 0 && now >= tapAt_) {
    tapAt_ = -1;
    Give(sim, "tap");
    return;
  }
  if (std::string words = Choose(); !words.empty()) Give(sim, words);
}
