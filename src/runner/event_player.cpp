#include "runner/event_player.h"

#include "engine/scene/runtime.h"
#include "runner/sim_verbs.h"

EventPlayer::EventPlayer(engine::Runtime& runtime, LoadedGame& game, std::vector<SimEvent> events, std::string source,
                         double start, DumpFn dump)
    : runtime_(runtime),
      game_(game),
      events_(std::move(events)),
      source_(std::move(source)),
      start_(start),
      dump_(std::move(dump)) {}

double EventPlayer::Clock() const { return runtime_.Time().unscaledTime - start_; }

std::string EventPlayer::Where(const SimEvent& e) const {
  std::string words = e.verb;
  for (const std::string& a : e.args) words += " " + a;
  return source_ + ":" + std::to_string(e.line) + ": " + words + ": ";
}

void EventPlayer::AfterFrame() {
  if (!refusal_.empty()) return;
  refusal_ = pointer_.AfterFrame();
  // A thousandth of a millisecond of slack: times written in decimals land on
  // the frame that reaches them, not the one after.
  double now = Clock() + 1e-6;
  while (refusal_.empty() && next_ < events_.size() && events_[next_].time <= now) {
    const SimEvent& e = events_[next_];
    const SimVerbDef* verb = FindSimVerb(e.verb);
    if (verb && (pointer_.Busy(verb->pointer) || (verb->ready && !verb->ready(e)))) return;
    if (verb)
      if (std::string why = verb->perform(*this, e); !why.empty()) refusal_ = Where(e) + why;
    ++next_;
    // The events after a wait count from this frame on: only those at 0
    // run now.
    if (verb && verb->restartsClock) {
      start_ = runtime_.Time().unscaledTime;
      now = Clock() + 1e-6;
    }
  }
}

const SimEvent* EventPlayer::Waiting() const {
  if (next_ >= events_.size()) return nullptr;
  const SimVerbDef* verb = FindSimVerb(events_[next_].verb);
  return verb && verb->ready && !verb->ready(events_[next_]) ? &events_[next_] : nullptr;
}
