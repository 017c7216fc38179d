// Timed routines: behaviour in steps, each step ending with a wait of a number
// of seconds of game time (scaled: a time scale of 0 holds every wait).
//
//   TimedRoutine Ganaste() {
//     co_await Wait(1.0f);
//     if (GameManager::juegoEstado) { ... }
//   }
//   StartRoutine(Ganaste());           // inside a component
//   Routines::Start(Ganaste());        // with no owner (a data asset's routine)
//
// The first step runs at once, inside the call that starts the routine. Later
// steps run in the routine phase of the frame in which their wait ends
// (platform/scene.h gives the order of a frame), routines in the order they
// were started. A wait of 0 resumes on the next routine phase.
//
// Stopping: Component::StopAllRoutines stops the routines that component
// started; Routines::StopAll stops every routine of the scheduler. A stopped
// routine never runs another step, even when it is stopped from a tween
// callback, another routine or its own step in the same frame; its coroutine
// frame is freed once no step of it is running. Routines are not stopped by
// the deactivation of their owner's object, only when the owner is destroyed.
#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>

class Component;

namespace engine { struct RoutineState; }

// The coroutine type of a timed routine. Create one by calling a function
// whose body uses co_await Wait(...); nothing runs until it is started.
class TimedRoutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  TimedRoutine(TimedRoutine&& other) noexcept;
  TimedRoutine& operator=(TimedRoutine&& other) noexcept;
  TimedRoutine(const TimedRoutine&) = delete;
  ~TimedRoutine();

  struct promise_type {
    std::shared_ptr<engine::RoutineState> state;
    TimedRoutine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Handle Release();  // gives the coroutine to the scheduler

 private:
  explicit TimedRoutine(Handle h) : handle_(h) {}
  Handle handle_;
};

// co_await Wait(seconds): ends the current step; the routine resumes when
// that much game time has passed.
struct Wait {
  explicit Wait(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<TimedRoutine::promise_type> h) const;
  void await_resume() const noexcept {}
};

// A handle to a started routine; it may outlive the routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<engine::RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  void Stop();

 private:
  std::shared_ptr<engine::RoutineState> state_;
};

namespace Routines {
RoutineHandle Start(TimedRoutine routine);                   // no owner
RoutineHandle Start(Component* owner, TimedRoutine routine); // owner may be null
void StopAll();
void StopOwner(const Component* owner);
int RunningCount();
}  // namespace Routines
