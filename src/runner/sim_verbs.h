// The verbs of the events file (sim_events.h), as one table: each verb's
// name, its arguments as the README writes them, the checks of its
// arguments, and what it does to the match. Groups of verbs live in their
// own files (match_verbs.cpp, flight_verbs.cpp, card_camera_verbs.cpp) and
// are joined once in SimVerbs() (sim_verbs.cpp), so a new group is a new
// file and one line there.
//
// A verb runs on the main thread between two frames, right after the frame
// that brings the match clock to its time (event_player.h). A verb that
// drives a pointer (pointer_script.h) waits while that pointer is still
// busy with an earlier verb (the moves of a drag, the lift of a tap), and
// the events after it wait with it, so that file order is kept; so does a
// verb that is not `ready` (a wait for a scene). A verb that restarts the
// clock makes the times after it count from the moment it runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runner/pointer_script.h"
#include "runner/sim_events.h"

class EventPlayer;

struct SimVerbDef {
  const char* name = "";
  const char* usage = "";  // the verb with its arguments: "drag DX DY [STEPS]"
  const char* help = "";   // what it does, in one line for --help
  int minArgs = 0;
  int maxArgs = 0;
  PointerScript::Hand pointer = PointerScript::Hand::kNone;
  // "" or why the arguments cannot be used (the caller names file and line).
  std::string (*checkArgs)(const std::vector<std::string>& args) = nullptr;
  // "" or why the event cannot run in this run; `run` may be advanced (a
  // level change moves its startLevel on).
  std::string (*checkRun)(const SimEvent& event, SimRun& run) = nullptr;
  // "" or why the event cannot run now (a tap that cannot land): the run
  // stops there (event_player.h).
  std::string (*perform)(EventPlayer& player, const SimEvent& event) = nullptr;
  // False while the event must wait (null: it may run when its time comes).
  bool (*ready)(const SimEvent& event) = nullptr;
  bool restartsClock = false;
};

const std::vector<SimVerbDef>& SimVerbs();
const SimVerbDef* FindSimVerb(std::string_view name);
// "restart, next-level, ..." for messages.
std::string SimVerbNames();
// Every verb's usage and help, one a line, for --help.
std::string SimVerbsHelp();

// The groups joined by SimVerbs().
std::vector<SimVerbDef> MatchVerbs();
std::vector<SimVerbDef> FlightVerbs();
std::vector<SimVerbDef> CardCameraVerbs();
std::vector<SimVerbDef> SessionVerbs();
// The raw mouse and fingers that tirachinas --record writes (input_verbs.cpp).
std::vector<SimVerbDef> InputVerbs();

// "" when `pick T` would land if it ran now, else why not: the card of type
// T shown and on the screen, or for a card on the other page the page
// control shown, on the screen and answering, and no pause panel over them
// (whether the card then lands is for the frames after). For a host that chooses its events as the match
// goes (the soak tool) and must not give one that stops the run. `where`,
// when given, receives the screen point the first tap would land on (the
// card, or the page control).
std::string PickWouldLand(int tipo, Vec2* where = nullptr);
// The same for `press NAME`: the element called NAME shown and its centre
// on the screen (whether the tap presses anything is the element's).
std::string PressWouldLand(const std::string& name, Vec2* where = nullptr);

// Argument readers for the checks and the verbs: a finite decimal number,
// an integer within [lo, hi].
bool ReadNumber(const std::string& word, double& out);
bool ReadInteger(const std::string& word, long lo, long hi, long& out);
