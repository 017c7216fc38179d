#include "engine/routine/routine_scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Game time is a sum of float frame times; a wait that ends on a frame
// boundary (0.1 s at 60 frames a second) must not slip to the next frame
// through rounding.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

RoutineScheduler::RoutineScheduler() : RoutineScheduler(Runtime::Current().Time()) {}

RoutineScheduler::RoutineScheduler(const TimeState& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() {
  // Handles may outlive the scheduler: cut them loose before the frames go,
  // since a frame's locals may reach back here while they are destroyed.
  std::vector<std::shared_ptr<RoutineState>> held = std::move(routines_);
  routines_.clear();
  for (auto& state : held) {
    state->scheduler = nullptr;
    state->stopped = true;
  }
  for (auto& state : held) FreeFrame(*state);
}

RoutineHandle RoutineScheduler::Start(const Component* owner, TimedRoutine routine) {
  TimedRoutine::Handle handle = routine.Release();
  if (!handle) return {};
  auto state = std::make_shared<RoutineState>();
  state->handle = handle;
  state->scheduler = this;
  state->owner = owner;
  state->waitFrame = time_.frameCount;
  handle.promise().state = state;
  // Appended after the entries a running routine phase is walking, so that
  // phase does not resume it again.
  routines_.push_back(state);
  Step(state);
  // A routine over within its first step leaves no record behind. Only the
  // last entry goes, so the index walks of a phase or a stop in progress
  // (over the entries that existed before) are not disturbed.
  if (!state->handle && !routines_.empty() && routines_.back() == state) routines_.pop_back();
  return RoutineHandle(std::move(state));
}

void RoutineScheduler::Stop(RoutineState& state) {
  state.stopped = true;
  FreeFrame(state);
}

void RoutineScheduler::StopAll() {
  // Freeing a frame runs its locals' destructors, which may start routines:
  // walk by index over the entries present now, each kept alive meanwhile.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
    std::shared_ptr<RoutineState> state = routines_[i];
    Stop(*state);
  }
}

void RoutineScheduler::StopOwner(const Component* owner) {
  if (!owner) return;
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
    std::shared_ptr<RoutineState> state = routines_[i];
    if (state->owner == owner) Stop(*state);
  }
}

int RoutineScheduler::RunningCount() const {
  return static_cast<int>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return s->handle && !s->stopped; }));
}

void RoutineScheduler::BeginWait(RoutineState& state, float seconds) {
  // `!(seconds > 0)` also catches NaN, which would otherwise never end.
  state.wakeAt = time_.time + (seconds > 0 ? static_cast<double>(seconds) : 0.0);
  state.waitFrame = time_.frameCount;
}

// The runtime has already added the frame's scaled delta to the game time that
// the waits are measured on, so the delta itself is not needed here.
void RoutineScheduler::RoutinePhase(float /*scaledDelta*/) {
  if (inPhase_) return;
  inPhase_ = true;
  const double now = time_.time;
  const int frame = time_.frameCount;
  // Steps may start routines (appended) and stop any (marked): only the
  // entries present when the phase began are visited, and each is checked
  // again just before it would run.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const RoutineState& state = *routines_[i];
    if (!state.handle || state.stopped || state.running) continue;
    if (state.waitFrame >= frame || now + kTimeTolerance < state.wakeAt) continue;
    Step(routines_[i]);  // copied into the parameter before the step can move the entry
  }
  inPhase_ = false;
  std::erase_if(routines_, [](const auto& s) { return !s->handle; });
}

void RoutineScheduler::BeforeFreeComponent(Component& component) { StopOwner(&component); }

// By value: the copy keeps the state alive while its routine runs, though the
// step may move or drop the scheduler's own entry.
void RoutineScheduler::Step(std::shared_ptr<RoutineState> state) {  // NOLINT(performance-unnecessary-value-param)
  state->running = true;
  state->handle.resume();
  state->running = false;
  // A step that finished the routine (or threw) leaves it at its final
  // suspension; one that stopped it, or was stopped from a step nested in it,
  // is freed now that no part of it is executing.
  if (state->stopped || state->handle.done()) {
    state->stopped = true;
    FreeFrame(*state);
  }
}

void RoutineScheduler::FreeFrame(RoutineState& state) {
  if (state.running) return;
  // Cleared first: the frame's locals may stop this routine again while they
  // are destroyed.
  if (TimedRoutine::Handle handle = std::exchange(state.handle, {})) handle.destroy();
}

}  // namespace engine
