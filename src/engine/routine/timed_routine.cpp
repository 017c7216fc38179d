#include <cassert>
#include <cstdio>
#include <exception>
#include <utility>

#include "engine/routine/routine_scheduler.h"
#include "platform/routine.h"

TimedRoutine::TimedRoutine(TimedRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

TimedRoutine& TimedRoutine::operator=(TimedRoutine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

// A routine that was never started has run nothing; its frame holds only the
// copies of its parameters.
TimedRoutine::~TimedRoutine() {
  if (handle_) handle_.destroy();
}

TimedRoutine::Handle TimedRoutine::Release() noexcept { return std::exchange(handle_, {}); }

// The coroutine goes on to its final suspension, where the scheduler sees it
// done and frees it; other routines are untouched.
void TimedRoutine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "routine: a step threw an exception (%s); that routine is stopped\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "routine: a step threw an unknown exception; that routine is stopped\n");
  }
  if (state) state->stopped = true;
}

void Wait::await_suspend(TimedRoutine::Handle h) const {
  engine::RoutineState* state = h.promise().state.get();
  assert(state && "a routine runs only once the scheduler has started it");
  if (state && state->scheduler) state->scheduler->BeginWait(*state, seconds);
}
