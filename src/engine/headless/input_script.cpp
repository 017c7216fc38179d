#include "engine/headless/input_script.h"

#include <algorithm>

namespace engine {

namespace {
// The clock is a sum of float frame times; allow for its rounding so that an
// event at 0.5 s is seen by frame 30 of a 60 Hz run.
constexpr double kClockSlack = 1e-6;
}  // namespace

InputScript& InputScript::AtFrame(int frame, const InputEvent& event) {
  entries_.push_back({true, frame, 0, event, false});
  return *this;
}

InputScript& InputScript::AtTime(double seconds, const InputEvent& event) {
  entries_.push_back({false, 0, seconds, event, false});
  return *this;
}

InputScript& InputScript::Tap(int frame, int finger, Vec2 at) {
  AtFrame(frame, InputEvent::TouchDown(finger, at));
  return AtFrame(frame + 1, InputEvent::TouchUp(finger, at));
}

InputScript& InputScript::Drag(int frame, int finger, Vec2 from, Vec2 to, int steps) {
  // At least one move is kept, so the pointer reaches `to` before it lifts. Frame 5 with 4 steps
  // gives the down at 5, moves at 6 to 9 and the up at 10.
  steps = std::max(steps, 1);
  AtFrame(frame, InputEvent::TouchDown(finger, from));
  for (int i = 1; i <= steps; ++i)
    AtFrame(frame + i, InputEvent::TouchMove(finger, Lerp(from, to, static_cast<float>(i) / steps)));
  return AtFrame(frame + steps + 1, InputEvent::TouchUp(finger, to));
}

InputScript& InputScript::MouseDrag(int frame, Vec2 from, Vec2 to, int steps) {
  steps = std::max(steps, 1);
  AtFrame(frame, InputEvent::MouseDown(0, from));
  for (int i = 1; i <= steps; ++i)
    AtFrame(frame + i, InputEvent::MouseMove(Lerp(from, to, static_cast<float>(i) / steps)));
  return AtFrame(frame + steps + 1, InputEvent::MouseUp(0, to));
}

void InputScript::Collect(int frame, double clockSeconds, InputFrame& out) {
  // Entries need not be in due order, so the scan passes over one that is not yet due instead of
  // stopping there.
  for (std::size_t i = firstPending_; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.handedOut) continue;
    bool due = e.byFrame ? e.frame <= frame : e.seconds <= clockSeconds + kClockSlack;
    if (!due) continue;
    out.events.push_back(e.event);
    e.handedOut = true;
  }
  while (firstPending_ < entries_.size() && entries_[firstPending_].handedOut) ++firstPending_;
}

std::size_t InputScript::Remaining() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin() + static_cast<std::ptrdiff_t>(firstPending_),
                                                entries_.end(), [](const Entry& e) { return !e.handedOut; }));
}

}  // namespace engine
