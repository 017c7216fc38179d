// The runner's whole-game session (tirachinas-sim --scene menu): the verbs
// that work in whichever scene is shown, and the session's part of the dump.
//
// Verbs:
//   wait-scene NAME  the events after it wait until the scene NAME ("Menu",
//                    "Partida") is shown; their times then count from the
//                    frame it was shown on
//   slide NAME V     a tap on the slider called NAME at the place of the
//                    value V (its range, e.g. -60 to 0 dB); a slider in whole
//                    numbers takes V exactly when V is whole
// and `press NAME` (sim_card_camera_verbs.h) finds its control through
// FindControl, so that it reaches any named control of the scene shown, and
// a level button by its number.
//
// The dump (AddSessionDump): "scene" (the name of the scene shown), "menu"
// while the menu is shown (its visible panels, balances, totals, maps, the
// level grid's buttons with their stars, the two sliders), and "files" (the
// progress file, the level file and the settings as they are on the disk;
// null for a file not there, {"error": "..."} for one that cannot be read).
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>

#include "sim_events.h"

class SceneObject;
namespace engine { class InputScript; }

namespace SimSession {

inline constexpr int kSlideFinger = 7;

// When `verb` is one of the verbs above: reads its arguments into `e` and
// returns true, with `error` set if they are wrong. False otherwise.
bool Parse(const std::string& verb, std::istream& words, SimEvent& e, std::string& error);

// The control called `name` in the scene shown, or, for a name that is a
// number N, the level button "BotonNivelN" of the level grid; nullptr if none.
SceneObject* FindControl(const std::string& name);

// Plays a slide on the script from the frame after `frame`; "" or why it
// cannot land.
std::string Slide(const SimEvent& e, engine::InputScript& script, int frame);

void AddSessionDump(nlohmann::ordered_json& out, double (*round)(double));

}  // namespace SimSession
