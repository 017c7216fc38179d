// Playback: moving a tween or a sequence to a point of its time line.
//
// Every step that runs user code (a getter, a setter, a callback) may kill
// the record being played, its sequence or any other tween, so each one is
// followed by a check that the record still lives, and records are reached
// by index, never kept past a kill. Slots are not reused while callbacks run
// (CallbackScope), which keeps the references below valid.
#include <algorithm>
#include <cmath>

#include "engine/tween/easing.h"
#include "engine/tween/tween_system.h"

namespace engine {

namespace {
bool Alive(const TweenRecord& r, std::uint32_t generation) {
  return r.generation == generation && r.state == TweenRecord::State::kLive;
}
bool Backwards(const TweenRecord& r, int pass) { return r.loopType == LoopType::kYoyo && pass % 2 == 1; }
}  // namespace

void TweenSystem::ReadStart(TweenRecord& r) {
  r.started = true;
  if (r.fromFixed) return;
  if (r.width == 1) {
    if (r.getFloat) r.from[0] = r.getFloat();
  } else if (r.getVector) {
    r.getVector(r.from);
  }
}

void TweenSystem::Apply(TweenRecord& r, float fraction) {
  // The ends of a pass are written as given, not recomputed, so that a
  // finished tween stands exactly on its end value.
  float v[4];
  if (fraction >= 1) {
    std::copy(r.to, r.to + r.width, v);
  } else if (fraction <= 0) {
    std::copy(r.from, r.from + r.width, v);
  } else {
    const float e = ApplyEase(r.ease, r.curve.get(), fraction);
    for (int c = 0; c < r.width; ++c) v[c] = r.from[c] + (r.to[c] - r.from[c]) * e;
  }
  if (r.width == 1) {
    if (r.setFloat) r.setFloat(v[0]);
  } else if (r.setVector) {
    r.setVector(v);
  }
}

void TweenSystem::Seek(std::uint32_t index, double position) {
  if (pool_[index].isSequence)
    SeekSequence(index, position);
  else
    SeekTween(index, position);
}

// Brings the record to the pass that time t (from its start) falls in,
// running the end-of-pass steps it crosses. Returns that pass, or -1 when the
// record finished or a callback on the way ended it.
int TweenSystem::ReachPass(std::uint32_t index, double t) {
  TweenRecord& r = pool_[index];
  const std::uint32_t gen = r.generation;
  const double len = r.duration;
  if (len <= 0 || (!r.Endless() && t >= len * r.loops)) {
    const int last = r.Endless() ? 1 : r.loops;
    while (r.passesDone < last) {
      EndPass(index);
      if (!Alive(r, gen)) return -1;
    }
    Finish(index);
    return -1;
  }
  const int pass = static_cast<int>(std::floor(t / len));
  if (pass < r.passesDone) {
    r.passesDone = pass;
    r.finished = false;
  }
  while (r.passesDone < pass) {
    EndPass(index);
    if (!Alive(r, gen)) return -1;
  }
  return pass;
}

void TweenSystem::SeekTween(std::uint32_t index, double position) {
  TweenRecord& r = pool_[index];
  const std::uint32_t gen = r.generation;
  const double previous = r.position;
  r.position = position;
  const double t = position - r.delay;
  if (t < 0) {
    // Only a sequence playing backwards brings a started tween back before
    // its start: it shows its start value again.
    if (r.started && position < previous) {
      r.passesDone = 0;
      r.finished = false;
      Apply(r, 0);
    }
    return;
  }
  if (!r.started) {
    ReadStart(r);
    if (!Alive(r, gen)) return;
  }
  const double len = r.duration;
  const int pass = ReachPass(index, t);
  if (pass < 0) return;
  const float local = static_cast<float>((t - pass * len) / len);
  Apply(r, Backwards(r, pass) ? 1 - local : local);
}

void TweenSystem::SeekSequence(std::uint32_t index, double position) {
  TweenRecord& r = pool_[index];
  r.position = position;
  r.started = true;
  const double len = r.duration;
  const int pass = ReachPass(index, position);
  if (pass < 0) return;
  const double local = position - pass * len;
  MovePlayhead(index, Backwards(r, pass) ? len - local : local);
}

// Closes the current pass: its end value (or the end of the timeline) is
// reached, the per-pass callback runs, and a restarting sequence rewinds.
void TweenSystem::EndPass(std::uint32_t index) {
  TweenRecord& r = pool_[index];
  const std::uint32_t gen = r.generation;
  const bool backwards = Backwards(r, r.passesDone);
  if (r.isSequence) {
    if (!MovePlayhead(index, backwards ? 0 : r.duration)) return;
  } else {
    Apply(r, backwards ? 0 : 1);
    if (!Alive(r, gen)) return;
  }
  ++r.passesDone;
  if (r.onStep) {
    // A copy: the callback may replace the tween's own callback.
    std::function<void()> cb = r.onStep;
    cb();
    if (!Alive(r, gen)) return;
  }
  if (r.isSequence && r.loopType == LoopType::kRestart && (r.Endless() || r.passesDone < r.loops)) Rewind(index);
}

void TweenSystem::Finish(std::uint32_t index) {
  TweenRecord& r = pool_[index];
  if (r.nested) {
    // A sequence's tween ends with each pass of the sequence, not for good.
    if (r.finished) return;
    r.finished = true;
    std::function<void()> cb = r.onComplete;
    if (cb) cb();
    return;
  }
  // Dead before its callback runs, so that the callback sees it ended and a
  // sweep started from the callback leaves it alone.
  KillRecord(index);
  std::function<void()> cb = std::move(r.onComplete);
  if (cb) cb();
}

bool TweenSystem::MovePlayhead(std::uint32_t index, double to) {
  TweenRecord& r = pool_[index];
  const std::uint32_t gen = r.generation;
  const double from = r.head;
  r.head = to;
  if (to >= from) {
    // Forwards, in order of start: a later tween of the same value wins.
    for (std::size_t i = 0; i < r.items.size(); ++i) {
      SequenceItem& item = r.items[i];
      if (item.start > to) break;
      if (item.callback) {
        if (item.reached) continue;
        item.reached = true;
        item.callback();
        if (!Alive(r, gen)) return false;
        continue;
      }
      TweenRecord& c = pool_[item.child];
      if (!Alive(c, item.childGeneration)) continue;
      if (Expired(c)) {
        KillRecord(item.child);
        continue;
      }
      const double local = std::min(to - item.start, item.span);
      if (c.finished || (c.started && local <= c.position)) continue;
      Seek(item.child, local);
      if (!Alive(r, gen)) return false;
    }
    return true;
  }
  // Backwards (a back-and-forth pass), in reverse order of start.
  for (std::size_t i = r.items.size(); i-- > 0;) {
    SequenceItem& item = r.items[i];
    if (item.callback) {
      if (!item.reached || item.start < to) continue;
      item.reached = false;
      item.callback();
      if (!Alive(r, gen)) return false;
      continue;
    }
    TweenRecord& c = pool_[item.child];
    if (!Alive(c, item.childGeneration) || !c.started) continue;
    if (Expired(c)) {
      KillRecord(item.child);
      continue;
    }
    const double local = std::max(0.0, to - item.start);
    if (local >= c.position) continue;
    Seek(item.child, local);
    if (!Alive(r, gen)) return false;
  }
  return true;
}

// Back to the start of the timeline for the next pass: callbacks may run
// again, and the tweens show their start values, last ones first so that the
// earliest start value of a shared value is the one left standing.
void TweenSystem::Rewind(std::uint32_t index) {
  TweenRecord& r = pool_[index];
  const std::uint32_t gen = r.generation;
  r.head = 0;
  for (std::size_t i = r.items.size(); i-- > 0;) {
    SequenceItem& item = r.items[i];
    if (item.callback) {
      item.reached = false;
      continue;
    }
    TweenRecord& c = pool_[item.child];
    if (!Alive(c, item.childGeneration) || !c.started) continue;
    c.position = 0;
    c.passesDone = 0;
    c.finished = false;
    if (c.isSequence) {
      Rewind(item.child);
    } else {
      Apply(c, 0);
    }
    if (!Alive(r, gen)) return;
  }
}

}  // namespace engine
