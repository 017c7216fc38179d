// The slingshot and the character through the scripted mouse: pull the
// pouch, let go, tap the character in flight.
#include "flight/ball.h"
#include "flight/game_manager.h"
#include "flight/honda.h"
#include "platform/rigidbody.h"
#include "platform/time.h"
#include "runner/event_player.h"
#include "runner/sim_verbs.h"

namespace {

constexpr int kDefaultSteps = 10;
constexpr long kMaxSteps = 600;

std::string CheckDrag(const std::vector<std::string>& args) {
  double v = 0;
  for (std::size_t i = 0; i < 2; ++i)
    if (!ReadNumber(args[i], v)) return "\"" + args[i] + "\" is not a number (drag DX DY [STEPS])";
  long steps = 0;
  if (args.size() == 3 && !ReadInteger(args[2], 1, kMaxSteps, steps))
    return "\"" + args[2] + "\" is not a number of moves from 1 to " + std::to_string(kMaxSteps) +
           " (drag DX DY [STEPS])";
  return "";
}

// From the pouch to the anchor plus (DX, DY).
std::string Drag(EventPlayer& player, const SimEvent& e) {
  const Honda* honda = Honda::honda;
  if (!honda) return "";
  double dx = 0, dy = 0;
  long steps = kDefaultSteps;
  ReadNumber(e.args[0], dx);
  ReadNumber(e.args[1], dy);
  if (e.args.size() == 3) ReadInteger(e.args[2], 1, kMaxSteps, steps);
  const Vec2 to = honda->anchorPos + Vec2{static_cast<float>(dx), static_cast<float>(dy)};
  player.Pointer().Drag(honda->Object().Position().xy(), to, static_cast<int>(steps));
  return "";
}

std::string Release(EventPlayer& player, const SimEvent&) {
  player.Pointer().Release();
  return "";
}

// The character thrown last: the slot before the one the next launch takes.
std::string Tap(EventPlayer& player, const SimEvent&) {
  const GameManager* gm = GameManager::gameManager;
  if (!gm || gm->pelotas.empty()) return "";
  const int slot = (gm->contadorPersonajes + 4) % 5;
  const Ball& b = *gm->pelotas[static_cast<std::size_t>(slot)];
  // Where it will stand when the next frame's physics has run, which is when
  // the press is looked up.
  const Vec2 at = b.Object().Position().xy() + b.rb->Velocity() * Time::UnscaledDeltaTime() * Time::TimeScale();
  player.Pointer().Tap(at);
  return "";
}

}  // namespace

std::vector<SimVerbDef> FlightVerbs() {
  return {
      {.name = "drag",
       .usage = "drag DX DY [STEPS]",
       .help = "press the pouch, move to the anchor + (DX, DY) in STEPS moves",
       .minArgs = 2,
       .maxArgs = 3,
       .pointer = PointerScript::Hand::kMouse,
       .checkArgs = CheckDrag,
       .perform = Drag},
      {.name = "release",
       .usage = "release",
       .help = "lift the mouse where it is (the throw, or a cancel)",
       .pointer = PointerScript::Hand::kMouse,
       .perform = Release},
      {.name = "tap",
       .usage = "tap",
       .help = "click the character thrown last (fires its ability)",
       .pointer = PointerScript::Hand::kMouse,
       .perform = Tap},
  };
}
