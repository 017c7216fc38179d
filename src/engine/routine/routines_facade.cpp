#include <utility>

#include "engine/routine/routine_scheduler.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace {
engine::RoutineScheduler& Scheduler() { return engine::Runtime::Current().Get<engine::RoutineScheduler>(); }
}  // namespace

// A routine stopped during its own step reads as not running at once, though its frame lives until
// that step returns.
bool RoutineHandle::IsRunning() const { return state_ && state_->handle && !state_->stopped; }

void RoutineHandle::Stop() {
  // The scheduler pointer is null once the scheduler is destroyed, making a late Stop harmless.
  if (state_ && state_->scheduler) state_->scheduler->Stop(*state_);
}

namespace Routines {
RoutineHandle Start(TimedRoutine routine) { return Scheduler().Start(nullptr, std::move(routine)); }
RoutineHandle Start(Component* owner, TimedRoutine routine) { return Scheduler().Start(owner, std::move(routine)); }
void StopAll() { Scheduler().StopAll(); }
void StopOwner(const Component* owner) { Scheduler().StopOwner(owner); }
int RunningCount() { return Scheduler().RunningCount(); }
}  // namespace Routines

RoutineHandle Component::StartRoutine(TimedRoutine routine) { return Routines::Start(this, std::move(routine)); }

void Component::StopAllRoutines() { Routines::StopOwner(this); }
