#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {
// Serials start at 1 so that an empty handle (system 0) never names a tween.
std::uint32_t gLastSerial = 0;
// A completion callback that starts its own tween again would keep the sweep
// going for ever; after this many rounds what is left is killed.
constexpr int kMaxSweepRounds = 64;
}  // namespace

TweenSystem::TweenSystem() : serial_(++gLastSerial) {}

TweenSystem::~TweenSystem() = default;

std::uint32_t TweenSystem::NewRecord() {
  std::uint32_t index = pool_.Acquire();
  TweenRecord& r = pool_[index];
  assert(r.state == TweenRecord::State::kFree);
  r.state = TweenRecord::State::kLive;
  // Appending keeps top_ in creation order, the order in which TweenPhase advances the records.
  top_.push_back(index);
  return index;
}

TweenRef TweenSystem::RefOf(std::uint32_t index) {
  TweenRef ref;
  ref.system = serial_;
  ref.index = index;
  ref.generation = pool_[index].generation;
  return ref;
}

TweenRef TweenSystem::CreateFloat(std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
  std::uint32_t index = NewRecord();
  TweenRecord& r = pool_[index];
  r.width = 1;
  r.getFloat = std::move(get);
  r.setFloat = std::move(set);
  r.to[0] = to;
  r.duration = std::max(0.f, seconds);
  return RefOf(index);
}

TweenRef TweenSystem::CreateVector(int width, std::function<void(float*)> get, std::function<void(const float*)> set,
                                   const float* to, float seconds) {
  assert(width >= 1 && width <= 4);
  std::uint32_t index = NewRecord();
  TweenRecord& r = pool_[index];
  r.width = static_cast<std::uint8_t>(std::clamp(width, 1, 4));
  r.getVector = std::move(get);
  r.setVector = std::move(set);
  std::copy(to, to + r.width, r.to);
  r.duration = std::max(0.f, seconds);
  return RefOf(index);
}

TweenRef TweenSystem::CreateSequence() {
  std::uint32_t index = NewRecord();
  pool_[index].isSequence = true;
  return RefOf(index);
}

TweenRecord* TweenSystem::Find(const TweenRef& ref) {
  // The pool does not check its index, so the range test must come before the lookup. The
  // generation then rejects handles to a reused slot: a kill moves generation 3 to 4, and a handle
  // holding 3 no longer matches.
  if (ref.system != serial_ || ref.index >= pool_.Size()) return nullptr;
  TweenRecord& r = pool_[ref.index];
  if (r.generation != ref.generation || r.state != TweenRecord::State::kLive) return nullptr;
  return &r;
}

void TweenSystem::SetDelay(TweenRecord& r, float seconds) {
  seconds = std::max(0.f, seconds);
  // A sequence's delay is a lead-in on its timeline, replayed on every pass.
  if (r.isSequence) {
    if (r.started || r.nested) return;
    // Shifting all items equally keeps them sorted. Items at 0 and 2 in a sequence of length 3,
    // delayed by 1, move to 1 and 3 with length 4; a second call adds to the first.
    for (auto& item : r.items) item.start += seconds;
    r.duration += seconds;
    return;
  }
  r.delay = seconds;
}

void TweenSystem::SetLoops(TweenRecord& r, int loops, LoopType type) {
  // Any negative count becomes -1 (endless), and 0 becomes one pass.
  r.loops = loops < 0 ? -1 : std::max(1, loops);
  r.loopType = type;
}

void TweenSystem::SetTarget(TweenRecord& r, const void* target, const SceneObject* owner) {
  // The old keys must be uncounted before they are overwritten, or targets_ would keep counting
  // them.
  CountTarget(r, -1);
  r.target = target;
  r.owner = owner;
  CountTarget(r, +1);
}

void TweenSystem::SetFrom(TweenRecord& r, const float* value, int width) {
  if (r.isSequence || width != r.width) return;
  std::copy(value, value + width, r.from);
  r.fromFixed = true;
}

void TweenSystem::CountTarget(const TweenRecord& r, int delta) {
  auto count = [&](const void* key) {
    if (!key) return;
    int& n = targets_[key];
    n += delta;
    if (n <= 0) targets_.erase(key);
  };
  count(r.target);
  // An owner that is also the target is counted once, in setting and in killing alike, so the
  // counts balance.
  if (static_cast<const void*>(r.owner) != r.target) count(r.owner);
}

bool TweenSystem::Expired(const TweenRecord& r) const { return r.guarded && r.guard.expired(); }

double TweenSystem::TotalLength(const TweenRecord& r) {
  // An endless tween of zero length is treated as one pass, so its total is just the delay.
  // Otherwise a delay of 0.5 and three passes of 2 seconds give 6.5.
  if (r.Endless() && r.duration > 0) return -1;
  return r.delay + static_cast<double>(r.duration) * std::max(1, r.loops);
}

bool TweenSystem::Insert(const TweenRef& sequence, double at, const TweenRef& tween, bool append) {
  TweenRecord* s = Find(sequence);
  TweenRecord* t = Find(tween);
  if (!s || !t || !s->isSequence || s->started || s->nested || s == t || t->nested || t->started || t->position > 0) {
    assert(!"a tween can join only a sequence that has not started, before it starts itself");
    return false;
  }
  // Endless loops would make the timeline endless: inside a sequence they
  // play once.
  if (t->Endless()) t->loops = 1;
  SequenceItem item;
  item.start = append ? s->duration : std::max(0.0, at);
  item.span = TotalLength(*t);
  item.child = tween.index;
  item.childGeneration = tween.generation;
  t->nested = true;
  s->duration = std::max<float>(s->duration, static_cast<float>(item.start + item.span));
  auto pos = std::upper_bound(s->items.begin(), s->items.end(), item.start,
                              [](double v, const SequenceItem& i) { return v < i.start; });
  s->items.insert(pos, std::move(item));
  return true;
}

bool TweenSystem::InsertCallback(const TweenRef& sequence, double at, std::function<void()> cb, bool append) {
  TweenRecord* s = Find(sequence);
  if (!s || !s->isSequence || s->started || s->nested || !cb) return false;
  SequenceItem item;
  item.start = append ? s->duration : std::max(0.0, at);
  item.callback = std::move(cb);
  s->duration = std::max<float>(s->duration, static_cast<float>(item.start));
  auto pos = std::upper_bound(s->items.begin(), s->items.end(), item.start,
                              [](double v, const SequenceItem& i) { return v < i.start; });
  s->items.insert(pos, std::move(item));
  return true;
}

bool TweenSystem::AppendInterval(const TweenRef& sequence, double seconds) {
  TweenRecord* s = Find(sequence);
  if (!s || !s->isSequence || s->started || s->nested) return false;
  s->duration += static_cast<float>(std::max(0.0, seconds));
  return true;
}

bool TweenSystem::PrependInterval(const TweenRef& sequence, double seconds) {
  TweenRecord* s = Find(sequence);
  if (!s || !s->isSequence || s->started || s->nested) return false;
  SetDelay(*s, static_cast<float>(seconds));
  return true;
}

void TweenSystem::KillRecord(std::uint32_t index) {
  TweenRecord& r = pool_[index];
  // Stops a second kill, so an index enters dead_ only once and its targets are uncounted only
  // once.
  if (r.state != TweenRecord::State::kLive) return;
  r.state = TweenRecord::State::kDead;
  ++r.generation;
  CountTarget(r, -1);
  dead_.push_back(index);
  for (const auto& item : r.items) {
    if (item.callback) continue;
    // A child may have been killed earlier and its slot given to another tween; the generation
    // check spares that stranger.
    if (pool_[item.child].generation == item.childGeneration) KillRecord(item.child);
  }
}

void TweenSystem::Kill(const TweenRef& ref) {
  // Opens no CallbackScope, so outside callbacks the dead record waits for the next scope to end,
  // such as that of the next TweenPhase.
  if (Find(ref)) KillRecord(ref.index);
}

void TweenSystem::CompleteRecord(std::uint32_t index) {
  TweenRecord& r = pool_[index];
  // The watched owner is gone, so the record is killed without a seek that could write to it.
  if (Expired(r)) {
    KillRecord(index);
    return;
  }
  double total = TotalLength(r);
  if (total < 0) return;
  Seek(index, total);
}

void TweenSystem::Complete(const TweenRef& ref) {
  TweenRecord* r = Find(ref);
  if (!r || r->nested) return;
  CallbackScope scope(*this);
  CompleteRecord(ref.index);
}

void TweenSystem::KillTarget(const void* target) {
  if (!target || !targets_.count(target)) return;
  const std::uint32_t n = pool_.Size();
  for (std::uint32_t i = 0; i < n; ++i) {
    const TweenRecord& r = pool_[i];
    if (r.state == TweenRecord::State::kLive && (r.target == target || static_cast<const void*>(r.owner) == target))
      KillRecord(i);
  }
}

void TweenSystem::KillId(int id) {
  if (id == kNoTweenId) return;
  for (std::uint32_t index : top_) {
    const TweenRecord& r = pool_[index];
    if (r.state == TweenRecord::State::kLive && !r.nested && r.id == id) KillRecord(index);
  }
}

void TweenSystem::KillAll() {
  for (std::uint32_t index : top_)
    if (!pool_[index].nested) KillRecord(index);
}

void TweenSystem::CompleteAndKillAllExcept(std::span<const int> keepIds) {
  CallbackScope scope(*this);
  auto kept = [&](const TweenRecord& r) {
    return r.id != kNoTweenId && std::find(keepIds.begin(), keepIds.end(), r.id) != keepIds.end();
  };
  // Each round sweeps what is running; the next one what the completion
  // callbacks of the last one started.
  std::vector<TweenRef> batch;
  for (int round = 0;; ++round) {
    // Handles are gathered first because completion callbacks may create tweens and so reallocate
    // top_. Each is looked up again below, as an earlier callback may have killed it or put it
    // into a sequence.
    batch.clear();
    for (std::uint32_t index : top_) {
      const TweenRecord& r = pool_[index];
      if (r.state == TweenRecord::State::kLive && !r.nested && !kept(r)) batch.push_back(RefOf(index));
    }
    if (batch.empty()) return;
    for (const TweenRef& ref : batch) {
      TweenRecord* r = Find(ref);
      if (!r || r->nested || kept(*r)) continue;
      // Rounds 0 to 63 complete tweens; from round 64 on they are only killed, which runs no
      // completion callback, so the loop ends.
      if (round < kMaxSweepRounds && !r->Endless()) CompleteRecord(ref.index);
      // Still here: endless, or a callback kept it from ending.
      if (Find(ref)) KillRecord(ref.index);
    }
  }
}

void TweenSystem::Reserve(int tweens, int sequences) {
  const std::uint32_t total = static_cast<std::uint32_t>(std::max(0, tweens) + std::max(0, sequences));
  pool_.Reserve(total);
  top_.reserve(total);
  dead_.reserve(total);
  targets_.reserve(total);
}

int TweenSystem::ActiveCount() const {
  int count = 0;
  for (std::uint32_t index : top_) {
    const TweenRecord& r = pool_[index];
    if (r.state == TweenRecord::State::kLive && !r.nested) ++count;
  }
  return count;
}

void TweenSystem::TweenPhase(float scaledDelta) {
  CallbackScope scope(*this);
  // The scope is already open, so a frame with no time step still reclaims dead records. The
  // negated test also turns away NaN.
  if (!(scaledDelta > 0)) return;
  const std::size_t count = top_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Indexed rather than iterated, since a callback may grow top_. Nothing shrinks it meanwhile:
    // the open scope holds Reclaim back.
    const std::uint32_t index = top_[i];
    TweenRecord& r = pool_[index];
    if (r.state != TweenRecord::State::kLive || r.nested) continue;
    if (Expired(r)) {
      KillRecord(index);
      continue;
    }
    Seek(index, r.position + scaledDelta);
  }
}

void TweenSystem::BeforeFree(SceneObject& object) { KillTarget(&object); }

void TweenSystem::BeforeFreeComponent(Component& component) { KillTarget(&component); }

void TweenSystem::Reclaim() {
  // Destroying a callback may run code that kills more tweens: keep taking
  // the list until it stays empty. The list of top-level records loses its
  // dead entries before their slots can be handed out again.
  ++depth_;
  while (!dead_.empty()) {
    top_.erase(std::remove_if(top_.begin(), top_.end(),
                              [&](std::uint32_t i) {
                                const TweenRecord& r = pool_[i];
                                return r.state != TweenRecord::State::kLive || r.nested;
                              }),
               top_.end());
    // Kills made during the loop go into the emptied dead_, not into the list being walked, and
    // are taken in the next round.
    reclaiming_.swap(dead_);
    for (std::uint32_t index : reclaiming_) {
      TweenRecord& slot = pool_[index];
      TweenRecord old;
      std::swap(old, slot);
      // The generation survives the reset, so handles to the old tween still fail after reuse. The
      // old callbacks are destroyed at the end of this loop body, when the slot is already clean
      // and released.
      slot.generation = old.generation;
      slot.state = TweenRecord::State::kFree;
      pool_.Release(index);
    }
    reclaiming_.clear();
  }
  --depth_;
}

}  // namespace engine
