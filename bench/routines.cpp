// Cost of the timed-routine scheduler: a routine phase with many routines
// waiting, a frame in which every routine takes a step, and starting a
// routine that ends in its first step.
#include <benchmark/benchmark.h>

#include "engine/routine/routine_scheduler.h"
#include "engine/scene/runtime.h"
#include "platform/routine.h"

namespace {

TimedRoutine EveryFrame(int* steps) {
  for (;;) {
    ++*steps;
    co_await Wait(0);
  }
}

TimedRoutine Sleeper(int* steps) {
  ++*steps;
  co_await Wait(1e9f);
}

TimedRoutine Once(int* steps) {
  ++*steps;
  co_return;
}

void BM_RoutinePhaseWithAllWaiting(benchmark::State& state) {
  engine::Runtime runtime;
  auto& scheduler = runtime.AddModule<engine::RoutineScheduler>();
  int steps = 0;
  for (int i = 0; i < state.range(0); ++i) Routines::Start(Sleeper(&steps));
  for (auto _ : state) scheduler.RoutinePhase(1.f / 60.f);
  benchmark::DoNotOptimize(steps);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutinePhaseWithAllWaiting)->Arg(100)->Arg(1000);

void BM_FrameWithEveryRoutineStepping(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.AddModule<engine::RoutineScheduler>();
  int steps = 0;
  for (int i = 0; i < state.range(0); ++i) Routines::Start(EveryFrame(&steps));
  for (auto _ : state) runtime.RunFrame();
  benchmark::DoNotOptimize(steps);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithEveryRoutineStepping)->Arg(100)->Arg(1000);

void BM_StartRoutineThatEndsAtOnce(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.AddModule<engine::RoutineScheduler>();
  int steps = 0;
  for (auto _ : state) Routines::Start(Once(&steps));
  benchmark::DoNotOptimize(steps);
}
BENCHMARK(BM_StartRoutineThatEndsAtOnce);

}  // namespace

BENCHMARK_MAIN();
