// CPU time of headless frames, split by phase: the physics step (Box2D and
// the delivery of its contact and trigger events to the game's rules), the
// game's own phases (input, first-frame and per-frame steps, routines,
// tweens) and the end of the frame (destructions and drawing).
//
// A module added last to the runtime runs its hooks after every other
// module's in each phase, so its marks close the phases (the frame's order
// is in platform/scene.h). Times are the thread's CPU time, so other work
// on a shared machine does not count.
#pragma once

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/scene/runtime.h"

namespace bench {

inline double CpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

class PhaseMarks : public engine::FrameModule {
 public:
  void PhysicsPhase(float) override { physicsEnd = CpuMicros(); }
  void TweenPhase(float) override { tweensEnd = CpuMicros(); }
  double physicsEnd = 0, tweensEnd = 0;
};

struct FrameTime {
  double total = 0, physics = 0, game = 0, rest = 0;  // microseconds
};

// Adds the marks to `rt`; call once.
inline PhaseMarks& AddPhaseMarks(engine::Runtime& rt) { return rt.AddModule<PhaseMarks>(); }

inline FrameTime TimeFrame(engine::Runtime& rt, const PhaseMarks& marks) {
  const double start = CpuMicros();
  rt.RunFrame();
  const double end = CpuMicros();
  return {end - start, marks.physicsEnd - start, marks.tweensEnd - marks.physicsEnd, end - marks.tweensEnd};
}

// Median and worst frame, and the share of each part in the sum of all
// frames.
struct FrameSummary {
  double median = 0, worst = 0, mean = 0;
  double physicsMedian = 0;  // of the physics step alone
  double physicsShare = 0, gameShare = 0, restShare = 0;
};

inline FrameSummary Summarise(std::vector<FrameTime> frames) {
  FrameSummary s;
  if (frames.empty()) return s;
  double total = 0, physics = 0, game = 0, rest = 0;
  for (const FrameTime& f : frames) {
    total += f.total;
    physics += f.physics;
    game += f.game;
    rest += f.rest;
  }
  std::sort(frames.begin(), frames.end(), [](const FrameTime& a, const FrameTime& b) { return a.physics < b.physics; });
  s.physicsMedian = frames[frames.size() / 2].physics;
  std::sort(frames.begin(), frames.end(), [](const FrameTime& a, const FrameTime& b) { return a.total < b.total; });
  s.median = frames[frames.size() / 2].total;
  s.worst = frames.back().total;
  s.mean = total / static_cast<double>(frames.size());
  s.physicsShare = physics / total;
  s.gameShare = game / total;
  s.restShare = rest / total;
  return s;
}

inline void PrintSummary(const char* label, const FrameSummary& s, std::size_t frames) {
  std::printf("%s: %zu frames, CPU per frame median %.1f us, worst %.1f us, mean %.1f us "
              "(physics step median %.1f us); shares: physics step %.0f%%, game %.0f%%, "
              "destructions and drawing %.0f%%\n",
              label, frames, s.median, s.worst, s.mean, s.physicsMedian, 100 * s.physicsShare,
              100 * s.gameShare, 100 * s.restShare);
}

}  // namespace bench
