// CPU time of headless frames, split between the physics step and the
// game's own share of the frame.
//
//   physics step  the physics phase without its deliveries: Box2D's step
//                 and the engine's work around it (bodies following
//                 objects, force fields, objects following bodies, the
//                 trigger pass, picking the events to deliver);
//   game's own    everything else in the frame, in three parts:
//     hooks       the components' contact and trigger hooks run by the
//                 delivery of each step's events (the game's rules reacting
//                 to impacts: blocks breaking, enemies dying, points);
//     phases      input, first-frame and per-frame steps, routines, tweens;
//     end         destructions and drawing.
//
// A module added last to the runtime runs its hooks after every other
// module's in each phase, so its marks close the phases (the frame's order
// is in platform/scene.h); the physics facility tells it around each
// delivery that has events.
//
// Clocks: the frame's CPU time (median, worst) is the thread's CPU clock,
// so other work on a shared machine does not count; but reading it is a
// system call of about a microsecond here, as long as a light level's
// whole game share, so it is read only around the frame. The split inside
// the frame is read on the steady clock, which costs nanoseconds. A frame
// whose steady span is longer than its CPU span had the thread taken off
// the processor, which the steady clock would put in whatever phase was
// running: such frames are left out of the shares (and counted).
#pragma once

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/physics/physics_system.h"
#include "engine/scene/runtime.h"

namespace bench {

inline double CpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

inline double SteadyMicros() {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class PhaseMarks : public engine::FrameModule, public engine::DeliveryObserver {
 public:
  explicit PhaseMarks(engine::PhysicsSystem* physics) : physics_(physics) {
    if (physics_) physics_->SetDeliveryObserver(this);
  }
  ~PhaseMarks() override {
    if (physics_) physics_->SetDeliveryObserver(nullptr);
  }
  void PhysicsPhase(float) override { physicsEnd = SteadyMicros(); }
  void TweenPhase(float) override { tweensEnd = SteadyMicros(); }
  void DeliveryBegins() override { deliveryStart_ = SteadyMicros(); }
  void DeliveryEnds() override { hooks += SteadyMicros() - deliveryStart_; }
  double physicsEnd = 0, tweensEnd = 0;
  double hooks = 0;  // this frame's deliveries

 private:
  engine::PhysicsSystem* physics_;
  double deliveryStart_ = 0;
};

struct FrameTime {
  double total = 0;  // CPU microseconds
  // Steady-clock microseconds: the whole frame and its parts.
  double wall = 0, physics = 0, hooks = 0, phases = 0, end = 0;
  double Game() const { return hooks + phases + end; }
  bool OffProcessor() const { return wall > total; }
};

// Adds the marks to `rt` (whose physics facility must outlive them, as the
// runtime's own modules do); call once.
inline PhaseMarks& AddPhaseMarks(engine::Runtime& rt) {
  return rt.AddModule<PhaseMarks>(rt.Find<engine::PhysicsSystem>());
}

inline FrameTime TimeFrame(engine::Runtime& rt, PhaseMarks& marks) {
  marks.hooks = 0;
  const double cpuStart = CpuMicros();
  const double start = SteadyMicros();
  rt.RunFrame();
  const double end = SteadyMicros();
  const double cpuEnd = CpuMicros();
  return {cpuEnd - cpuStart,
          end - start,
          marks.physicsEnd - start - marks.hooks,
          marks.hooks,
          marks.tweensEnd - marks.physicsEnd,
          end - marks.tweensEnd};
}

// Median and worst frame, and the share of each part in the sum of the
// frames that kept the processor.
struct FrameSummary {
  double median = 0, worst = 0, mean = 0;
  double physicsMedian = 0;                              // of the physics step alone
  double physicsShare = 0, gameShare = 0;                // the two add up to 1
  double hooksShare = 0, phasesShare = 0, endShare = 0;  // the game's parts
  std::size_t offProcessor = 0;                          // frames left out of the shares
};

inline FrameSummary Summarise(std::vector<FrameTime> frames) {
  FrameSummary s;
  if (frames.empty()) return s;
  FrameTime sum;
  for (const FrameTime& f : frames) {
    if (f.OffProcessor()) {
      ++s.offProcessor;
      continue;
    }
    sum.wall += f.wall;
    sum.physics += f.physics;
    sum.hooks += f.hooks;
    sum.phases += f.phases;
    sum.end += f.end;
  }
  std::sort(frames.begin(), frames.end(), [](const FrameTime& a, const FrameTime& b) { return a.physics < b.physics; });
  s.physicsMedian = frames[frames.size() / 2].physics;
  std::sort(frames.begin(), frames.end(), [](const FrameTime& a, const FrameTime& b) { return a.total < b.total; });
  s.median = frames[frames.size() / 2].total;
  s.worst = frames.back().total;
  s.mean = 0;
  for (const FrameTime& f : frames) s.mean += f.total;
  s.mean /= static_cast<double>(frames.size());
  const double wall = std::max(sum.wall, 1e-9);
  s.physicsShare = sum.physics / wall;
  s.gameShare = sum.Game() / wall;
  s.hooksShare = sum.hooks / wall;
  s.phasesShare = sum.phases / wall;
  s.endShare = sum.end / wall;
  return s;
}

inline void PrintSummary(const char* label, const FrameSummary& s, std::size_t frames) {
  std::printf(
      "%s: %zu frames, CPU per frame median %.1f us, worst %.1f us, mean %.1f us "
      "(physics step median %.1f us); shares: physics step %.0f%%, game's own %.0f%% "
      "(contact and trigger hooks %.0f%%, input to tweens %.0f%%, destructions and drawing %.0f%%); "
      "%zu frames off the processor left out of the shares\n",
      label, frames, s.median, s.worst, s.mean, s.physicsMedian, 100 * s.physicsShare, 100 * s.gameShare,
      100 * s.hooksShare, 100 * s.phasesShare, 100 * s.endShare, s.offProcessor);
}

}  // namespace bench
