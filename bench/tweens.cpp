// The cost of the tween phase: 5000 running tweens advanced per frame.
// Figure: "per_tween" is the time of one frame's phase divided by 5000
// (printed as seconds with an SI prefix: "20n" is 20 ns).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/tween/tween_system.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace {

constexpr int kTweens = 5000;
constexpr float kFrame = 1.f / 60.f;

// Seconds per tween, which the console shows with an SI prefix (n: ns).
benchmark::Counter PerTween() {
  return benchmark::Counter(kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Floats through getter and setter, endless back-and-forth loops so that
// none ends while the benchmark runs.
void FloatTweens(benchmark::State& state) {
  engine::Runtime runtime;
  auto& tweens = runtime.AddModule<engine::TweenSystem>();
  Tween::SetCapacity(kTweens, 0);
  std::vector<float> values(kTweens, 0.f);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<std::size_t>(i)];
    Tween::Float([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.5f + 0.001f * i).SetLoops(-1, LoopType::kYoyo);
  }
  for (auto _ : state) {
    tweens.TweenPhase(kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["per_tween"] = PerTween();
}

// Scene objects moved in world space (the transform write included).
void MoveTweens(benchmark::State& state) {
  engine::Runtime runtime;
  auto& tweens = runtime.AddModule<engine::TweenSystem>();
  Tween::SetCapacity(kTweens, 0);
  Scene& scene = runtime.Scenes().Active();
  for (int i = 0; i < kTweens; ++i) {
    SceneObject& o = scene.CreateObject("o");
    Tween::Move(o, {10, 5, 0}, 0.5f + 0.001f * i).SetLoops(-1, LoopType::kYoyo);
  }
  for (auto _ : state) tweens.TweenPhase(kFrame);
  state.counters["per_tween"] = PerTween();
}

}  // namespace

BENCHMARK(FloatTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoveTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
