// The scheduler's record of one started routine, shared between the
// scheduler, the coroutine's promise and any RoutineHandle. Only the
// scheduler changes it.
#pragma once

#include <cstdint>

#include "platform/routine.h"

namespace engine {

class RoutineScheduler;

struct RoutineState {
  // The coroutine frame; null once freed (finished or stopped, after any step
  // of it has returned).
  TimedRoutine::Handle handle;
  // Null once the scheduler has gone.
  RoutineScheduler* scheduler = nullptr;
  // Compared by address only; never dereferenced.
  const Component* owner = nullptr;
  // Game time at which the current wait ends, and the frame it began in.
  double wakeAt = 0;
  int waitFrame = 0;
  bool stopped = false;
  // A step of it is executing (perhaps with other steps nested inside it).
  bool running = false;
};

}  // namespace engine
