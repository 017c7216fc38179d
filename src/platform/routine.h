// Timed routines: behaviour in steps, each step ending with a wait of a number
// of seconds of game time (scaled: a time scale of 0 holds every wait longer
// than 0).
//
//   TimedRoutine Ganaste() {
//     co_await Wait(1.0f);
//     if (GameManager::juegoEstado) { ... }
//   }
//   StartRoutine(Ganaste());           // inside a component
//   Routines::Start(Ganaste());        // with no owner (a data asset's routine)
//
// Order: the first step runs at once, inside the call that starts the routine.
// Later steps run in the routine phase of a frame (platform/scene.h gives the
// order of a frame), routines in the order they were started. A wait is
// measured from the game time of the frame in which it began, and a step never
// runs in the frame its wait began: a wait of 0 resumes on the next frame's
// routine phase, and a routine started anywhere in a frame (also from another
// routine's step) has its second step on a later frame. Negative or NaN waits
// count as 0; an infinite wait lasts until the routine is stopped.
//
// Stopping: Component::StopAllRoutines stops the routines that component
// started; Routines::StopAll stops every routine of the scheduler. A stopped
// routine never runs another step, even when it is stopped from a tween
// callback, another routine or its own step in the same frame. A step that
// stops its own routine still runs to its next co_await; its coroutine frame
// (with the locals of the routine) is freed once that step has returned.
// Routines are not stopped by the deactivation of their owner's object, only
// when the owner component is freed (or stopped explicitly).
//
// Ownership: the runtime's scheduler (engine/routine) owns every started
// coroutine frame. A routine that touches a component should have it as owner
// (StartRoutine on it, or Routines::Start(component, ...)), so that the
// routine is dropped before the component goes.
//
// Inside a step anything may be done: start and stop routines (this one too),
// tweens, objects. Do not:
//   - write a routine as a capturing lambda that is called on the spot: the
//     captures live in the lambda object, which dies before the later steps;
//     pass what the routine needs as parameters (copied into its frame) or
//     make it a member function;
//   - free the owner from its own step by means other than Destroy();
//   - co_await anything but Wait (it does not compile).
// An exception that leaves a step is written as one line to stderr and stops
// that routine only.
#pragma once

#include <coroutine>
#include <memory>

class Component;

namespace engine {
struct RoutineState;
}

// The coroutine type of a timed routine. Create one by calling a function
// whose body uses co_await Wait(...); nothing runs until it is started, and a
// routine dropped without being started is freed.
struct Wait;
class [[nodiscard]] TimedRoutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  TimedRoutine(TimedRoutine&& other) noexcept;
  TimedRoutine& operator=(TimedRoutine&& other) noexcept;
  TimedRoutine(const TimedRoutine&) = delete;
  TimedRoutine& operator=(const TimedRoutine&) = delete;
  ~TimedRoutine();

  struct promise_type {
    std::shared_ptr<engine::RoutineState> state;
    TimedRoutine get_return_object() { return TimedRoutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception();
    // Only Wait may be awaited.
    const Wait& await_transform(const Wait& wait) noexcept { return wait; }
  };

  // Gives the coroutine to the scheduler; this object is empty afterwards.
  Handle Release() noexcept;

 private:
  explicit TimedRoutine(Handle h) noexcept : handle_(h) {}
  Handle handle_;
};

// co_await Wait(seconds): ends the current step; the routine resumes when
// that much game time has passed (see the order above).
struct Wait {
  explicit Wait(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(TimedRoutine::Handle h) const;
  void await_resume() const noexcept {}
};

// A handle to a started routine; it may outlive the routine, its owner and
// the runtime (it then reports not running, and Stop does nothing).
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<engine::RoutineState> s) : state_(std::move(s)) {}
  // Started, not stopped and not finished. True during the routine's last
  // step.
  bool IsRunning() const;
  void Stop();

 private:
  std::shared_ptr<engine::RoutineState> state_;
};

// The scheduler of the current runtime (engine::Runtime::Current()).
namespace Routines {
RoutineHandle Start(TimedRoutine routine);                    // no owner
RoutineHandle Start(Component* owner, TimedRoutine routine);  // owner may be null
void StopAll();
// Stops the routines started with this owner; a null owner stops nothing
// (ownerless routines end with StopAll only).
void StopOwner(const Component* owner);
// Routines started and neither stopped nor finished.
int RunningCount();
}  // namespace Routines
