// Runs the events of an events file (sim_events.h) on a running match: in
// tirachinas-sim on the headless runtime, in the game on the window's
// runtime, with the same verbs (sim_verbs.h) and the same scripted pointers
// (pointer_script.h).
//
// The match clock counts the seconds of frames from `start`, the runtime's
// unscaled time when the match scene was loaded: it goes on while the game
// is paused (game time then stands still), so the events that resume it
// still come; each verb that restarts the clock (a wait for a scene) starts
// it again from its own moment. After each frame, in this order: the scripted
// pointers hand out their next steps (for the next frame's input phase),
// then every event whose time the clock has reached runs, in file order; an
// event that drives a pointer while it is busy waits, and holds the events
// after it, until the pointer is free (see sim_verbs.h).
//
// An event that cannot run (a tap that cannot land), or a pointer step of
// one that fails later, stops the events: Refusal() then names the file,
// the line and the event ("ev.txt:3: pick 4: the card ..."), and the host
// ends the run with exit 2 and no dump.
//
// The player points into the runtime and the game, which must outlive it.
// `dump` gives the match's state for the dump verb.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runner/pointer_script.h"
#include "runner/sim_events.h"

namespace engine {
class Runtime;
}
struct LoadedGame;

class EventPlayer {
 public:
  using DumpFn = std::function<nlohmann::ordered_json()>;

  EventPlayer(engine::Runtime& runtime, LoadedGame& game, std::vector<SimEvent> events, std::string source,
              double start, DumpFn dump);

  double Clock() const;
  void AfterFrame();
  // Events not run yet.
  std::size_t Pending() const { return events_.size() - next_; }
  // Appends an event after those given, for a host that decides its events
  // as the match goes (the soak tool). Its time must not be earlier than
  // the last event's; it runs as a file's event would.
  void Add(SimEvent event) { events_.push_back(std::move(event)); }
  // The next event, when it waits until it is ready (a wait for a scene);
  // else nullptr.
  const SimEvent* Waiting() const;

  engine::Runtime& Runtime() { return runtime_; }
  LoadedGame& Game() { return game_; }
  PointerScript& Pointer() { return pointer_; }
  nlohmann::ordered_json Dump() const { return dump_ ? dump_() : nlohmann::ordered_json(); }
  // The start of a message about `e`: "ev.txt:3: pick 4: ".
  std::string Where(const SimEvent& e) const;
  // "" or why the events stopped (exit 2).
  const std::string& Refusal() const { return refusal_; }
  // Where the verbs report a failure they meet while running (a dump file
  // that cannot be written); the run goes on, and the host prints it and
  // ends with exit 1.
  std::string& Error() { return error_; }

 private:
  engine::Runtime& runtime_;
  LoadedGame& game_;
  std::vector<SimEvent> events_;
  std::string source_;
  std::size_t next_ = 0;
  double start_ = 0;
  DumpFn dump_;
  PointerScript pointer_;
  std::string refusal_;
  std::string error_;
};
