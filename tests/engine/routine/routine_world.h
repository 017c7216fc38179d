// A runtime with the routine scheduler, a scene for owner components, and
// hooks that run code at a chosen point of a chosen frame. Routines and hooks
// note what they did as "what@frame" into one log.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/routine_scheduler.h"
#include "engine/scene/runtime.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace routine_test {

using Log = std::vector<std::string>;

inline Log& TheLog() {
  static Log log;
  return log;
}
inline std::string At(const std::string& what, int frame) { return what + "@" + std::to_string(frame); }
inline void Note(const std::string& what) { TheLog().push_back(At(what, Time::FrameCount())); }

// Counts the locals of started routines destroyed, i.e. frames freed.
inline int& FramesFreed() {
  static int count = 0;
  return count;
}
struct FrameProbe {
  ~FrameProbe() { ++FramesFreed(); }
};

// Three steps "<name>.1" .. "<name>.3" with `wait` between them. In step
// `hookStep` the hook runs after the note, then "<name>.<k>end" is noted to
// show that the step ran on.
inline TimedRoutine Steps(std::string name, float wait, int hookStep = 0, std::function<void()> hook = {}) {
  FrameProbe probe;
  for (int k = 1; k <= 3; ++k) {
    if (k > 1) co_await Wait(wait);
    Note(name + "." + std::to_string(k));
    if (k == hookStep) {
      hook();
      Note(name + "." + std::to_string(k) + "end");
    }
  }
}

// Runs `next` once, from its per-frame step.
class Host : public Component {
 public:
  std::function<void()> next;

 protected:
  void OnFrame() override {
    if (auto f = std::exchange(next, nullptr)) f();
  }
};

// Runs `next` once, in the tween phase, where tween callbacks run.
class TweenPhaseHook : public engine::FrameModule {
 public:
  std::function<void()> next;
  void TweenPhase(float) override {
    if (auto f = std::exchange(next, nullptr)) f();
  }
};

struct World {
  explicit World(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::FixedStepBackend>())
      : runtime(std::move(backend)) {
    TheLog().clear();
    FramesFreed() = 0;
  }
  engine::Runtime runtime;
  engine::RoutineScheduler& scheduler = runtime.AddModule<engine::RoutineScheduler>();
  TweenPhaseHook& tweenPhase = runtime.AddModule<TweenPhaseHook>();

  template <class T = Host>
  T& Make(const std::string& name, SceneObject* parent = nullptr) {
    return SceneManager::ActiveScene().CreateObject(name, parent).AddComponent<T>();
  }
  // Runs frames until the frame count reaches `frame`.
  void RunTo(int frame) {
    while (Time::FrameCount() < frame) runtime.RunFrame();
  }
};

}  // namespace routine_test
