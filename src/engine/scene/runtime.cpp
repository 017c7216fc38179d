#include "engine/scene/runtime.h"

#include <atomic>
#include <cassert>

namespace engine {

namespace {
Runtime* gCurrent = nullptr;
std::uint64_t gHierarchyVersion = 0;
}  // namespace

std::size_t NewModuleSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

std::uint64_t HierarchyVersion() { return gHierarchyVersion; }
void MarkHierarchyChanged() { ++gHierarchyVersion; }

Runtime::Runtime(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
  assert(!gCurrent && "one runtime at a time");
  gCurrent = this;
  scenes_ = std::make_unique<SceneSystem>(*this);
}

Runtime::~Runtime() {
  // Objects go first, while the modules can still drop what they hold on them
  // (and while hooks run by the freeing can still reach the scenes); then the
  // modules, last added first.
  scenes_->FreeAll();
  scenes_.reset();
  while (!modules_.empty()) modules_.pop_back();
  if (gCurrent == this) gCurrent = nullptr;
}

Runtime& Runtime::Current() {
  assert(gCurrent && "no engine runtime exists");
  return *gCurrent;
}

bool Runtime::HasCurrent() { return gCurrent != nullptr; }

// The phases of one frame; platform/scene.h documents the order.
void Runtime::RunFrame() {
  // 1. time
  float dt = backend_->NextFrameTime();
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;
  ++time_.frameCount;
  // 2. fixed physics steps and their notifications
  for (auto& m : modules_) m->PhysicsPhase(time_.deltaTime);
  // 3. input and pointer events
  for (auto& m : modules_) m->InputPhase();
  // 4. first-frame steps, 5. per-frame steps
  scenes_->FirstFramePhase();
  scenes_->FramePhase();
  // 6. timed routines
  for (auto& m : modules_) m->RoutinePhase(time_.deltaTime);
  // 7. tweens
  for (auto& m : modules_) m->TweenPhase(time_.deltaTime);
  // 8. destructions, then a finished scene load
  scenes_->EndOfFramePhase(time_.time);
  // 9. drawing
  for (auto& m : modules_) m->DrawPhase();
}

void Runtime::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

bool Runtime::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    RunFrame();
  }
  return done();
}

void Runtime::RunForSeconds(float seconds, int maxFrames) {
  const double end = time_.time + seconds - 1e-6;
  for (int i = 0; i < maxFrames && time_.time < end; ++i) RunFrame();
}

}  // namespace engine
