#include "event_player.h"

#include "engine/scene/runtime.h"
#include "sim_verbs.h"

EventPlayer::EventPlayer(engine::Runtime& runtime, LoadedGame& game, std::vector<SimEvent> events,
                         double start, DumpFn dump)
    : runtime_(runtime), game_(game), events_(std::move(events)), start_(start), dump_(std::move(dump)) {}

double EventPlayer::Clock() const { return runtime_.Time().time - start_; }

void EventPlayer::AfterFrame() {
  pointer_.AfterFrame();
  // A thousandth of a millisecond of slack: times written in decimals land on
  // the frame that reaches them, not the one after.
  const double now = Clock() + 1e-6;
  while (next_ < events_.size() && events_[next_].time <= now) {
    const SimEvent& e = events_[next_];
    const SimVerbDef* verb = FindSimVerb(e.verb);
    if (verb && verb->usesPointer && pointer_.Busy()) return;
    if (verb) verb->perform(*this, e);
    ++next_;
  }
}
