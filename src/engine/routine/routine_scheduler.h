// The runtime's scheduler of timed routines (platform/routine.h documents the
// behaviour; Routines:: and Component::StartRoutine forward here through
// Runtime::Current().Get<RoutineScheduler>()).
//
// It owns every started coroutine frame. In the routine phase it resumes, in
// start order, the routines that existed when the phase began, were not
// stopped on the way, and whose wait began on an earlier frame and has ended.
// Waits are measured on the runtime's game time (TimeState::time, already
// advanced by the frame's scaled delta when any step of the frame runs), so a
// wait begun in a per-frame step and one begun in the routine phase of the
// same frame end together.
//
// A frame is never destroyed while a step of it is executing: stopping a
// running routine only marks it, and the step's caller frees it when the step
// returns. Records of ended routines are compacted after the routine phase
// (one that ends within its first step leaves none).
#pragma once

#include <memory>
#include <vector>

#include "engine/routine/routine_state.h"
#include "engine/scene/runtime.h"

namespace engine {

class RoutineScheduler : public FrameModule {
 public:
  // Reads the game time of Runtime::Current().
  RoutineScheduler();
  explicit RoutineScheduler(const TimeState& time);
  // Frees the frames of the routines still held (their locals are destroyed).
  ~RoutineScheduler() override;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the first step at once, inside this call.
  RoutineHandle Start(const Component* owner, TimedRoutine routine);
  void Stop(RoutineState& state);
  void StopAll();
  void StopOwner(const Component* owner);
  int RunningCount() const;

  // Called by Wait when a step ends.
  void BeginWait(RoutineState& state, float seconds);

  void RoutinePhase(float scaledDelta) override;
  void BeforeFreeComponent(Component& component) override;

 private:
  // Takes its own reference: a step may grow routines_ and move its entries.
  void Step(std::shared_ptr<RoutineState> state);
  static void FreeFrame(RoutineState& state);

  const TimeState& time_;
  std::vector<std::shared_ptr<RoutineState>> routines_;  // start order
  bool inPhase_ = false;
};

}  // namespace engine
