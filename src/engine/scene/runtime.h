// The engine's frame loop and the owner of every facility.
//
// A Runtime is made by an application or a test (one at a time; it sets
// itself as Runtime::Current() for the static facades of platform/), with a
// backend that supplies the frame time, input and presentation, and with the
// facility modules that take part in a frame. RunFrame runs the phases in the
// order written at the top of platform/scene.h.
//
// Modules: each facility (physics, input, routines, tweens, drawing, audio)
// is a FrameModule added once; the runtime calls its phase hooks in the order
// the modules were added and lets it drop references before objects are
// freed. A module is reached by type with Runtime::Current().Get<T>(): an
// index into a table, cheap enough for a component to ask every frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/scene.h"

namespace engine {

class FrameModule {
 public:
  virtual ~FrameModule() = default;
  virtual void PhysicsPhase(float /*scaledDelta*/) {}
  virtual void InputPhase() {}
  virtual void RoutinePhase(float /*scaledDelta*/) {}
  virtual void TweenPhase(float /*scaledDelta*/) {}
  virtual void DrawPhase() {}
  // Runs before `object` is freed (each object of a destroyed subtree).
  virtual void BeforeFree(SceneObject& /*object*/) {}
  // Runs before a component's memory goes (also when its object is freed).
  virtual void BeforeFreeComponent(Component& /*component*/) {}
};

// What a backend supplies: the time of the next frame and the hand-over to
// the screen. The headless backend returns a fixed frame time.
class Backend {
 public:
  virtual ~Backend() = default;
  // Seconds since the last frame, as measured (not scaled).
  virtual float NextFrameTime() = 0;
  // False once the window was closed (or a script ran out).
  virtual bool KeepRunning() { return true; }
};

class FixedStepBackend : public Backend {
 public:
  explicit FixedStepBackend(float frameTime = 1.f / 60.f) : frameTime_(frameTime) {}
  float NextFrameTime() override { return frameTime_; }

 private:
  float frameTime_;
};

struct TimeState {
  float timeScale = 1;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double time = 0;
  double unscaledTime = 0;
  int frameCount = 0;
  int targetFrameRate = -1;
  int vSyncCount = 1;
  bool quitRequested = false;
  bool canQuit = true;  // false in a browser (the windowed runtime sets it)
  int reclaimMemoryCount = 0;
};

class SceneSystem;

// Each module type takes a number the first time it is named, the same for
// every runtime of the process: its place in a runtime's table of modules.
std::size_t NewModuleSlot();
template <class T>
std::size_t ModuleSlot() {
  static const std::size_t slot = NewModuleSlot();
  return slot;
}

// Counts the changes of the scene graph's order: an object given a new
// parent or a new place among its siblings, a scene swapped in. A reader
// that keeps the order of a walk over the scene (the drawing facility)
// compares it instead of walking again.
std::uint64_t HierarchyVersion();
void MarkHierarchyChanged();

class Runtime {
 public:
  explicit Runtime(std::unique_ptr<Backend> backend = std::make_unique<FixedStepBackend>());
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();

  // Adds a module; the runtime owns it. Returns it for set-up.
  template <class T, class... Args>
  T& AddModule(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    const std::size_t slot = ModuleSlot<T>();
    if (bySlot_.size() <= slot) bySlot_.resize(slot + 1, nullptr);
    bySlot_[slot] = owned.get();
    modules_.push_back(std::move(owned));
    return ref;
  }
  template <class T>
  T* Find() const {
    const std::size_t slot = ModuleSlot<T>();
    return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
  }
  template <class T>
  T& Get() const {
    T* t = Find<T>();
    if (!t) throw std::logic_error(std::string("engine module missing: ") + typeid(T).name());
    return *t;
  }
  const std::vector<std::unique_ptr<FrameModule>>& Modules() const { return modules_; }

  Backend& GetBackend() { return *backend_; }
  TimeState& Time() { return time_; }
  SceneSystem& Scenes() { return *scenes_; }

  void RunFrame();
  void RunFrames(int count);
  // Runs frames until `done` is true or `maxFrames` ran; true if done.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  // Runs frames until `seconds` of game time have passed (or maxFrames).
  void RunForSeconds(float seconds, int maxFrames = 1 << 24);

 private:
  std::unique_ptr<Backend> backend_;
  std::vector<std::unique_ptr<FrameModule>> modules_;
  std::vector<FrameModule*> bySlot_;  // by ModuleSlot, null where none
  std::unique_ptr<SceneSystem> scenes_;
  TimeState time_;
};

// The scene side of the runtime: registered scenes, the active scene, the
// first-frame and per-frame phases, destruction and scene loading.
class SceneSystem {
 public:
  explicit SceneSystem(Runtime& runtime);
  ~SceneSystem();

  void Register(int buildIndex, std::string name, SceneManager::SceneBuilder build);
  int RegisteredCount() const { return static_cast<int>(builders_.size()); }
  Scene& Active();
  // Loads a scene at once (for tests and start-up), replacing the active one.
  Scene& LoadNow(int buildIndex);
  std::shared_ptr<const SceneManager::LoadOperation> LoadAsync(int buildIndex);

  void FirstFramePhase();
  void FramePhase();
  // Frees the objects whose destruction is due, then finishes a pending load.
  void EndOfFramePhase(double now);

  void RequestDestroy(SceneObject& object, double at);
  void MakePersistent(SceneObject& object);
  std::uint64_t NextObjectId() { return ++lastObjectId_; }
  // Component ids grow with creation, so they give the phases' order.
  std::uint64_t NextComponentId() { return ++lastComponentId_; }
  // A component not yet started was activated: its first-frame step is due
  // in the next first-frame phase it is still active at.
  void AwaitFirstFrame(Component& component);
  // Frees every object (the runtime does it while its modules still exist).
  void FreeAll();

 private:
  struct Registered {
    std::string name;
    SceneManager::SceneBuilder build;
  };
  void FreeObject(SceneObject& object);
  void Forget(Component& component);
  void SwapScene(int buildIndex);

  Runtime& runtime_;
  std::map<int, Registered> builders_;
  std::unique_ptr<Scene> active_;
  // The phases walk these instead of every component: most components of a
  // match (pooled objects, drawables, colliders) never start or keep the
  // base's empty per-frame step.
  // Activated and not started, by id; an entry goes when its component
  // starts or is found deactivated (its next activation brings it back).
  std::map<std::uint64_t, Component*> awaitingStart_;
  // Started components whose per-frame step may be their own, by id; the
  // pointer is null once the component is freed or has shown that its step
  // is the base's, and such entries go at the end of the frame.
  std::vector<std::pair<std::uint64_t, Component*>> frameSteps_;
  bool frameStepHoles_ = false;
  std::vector<std::pair<double, SceneObject*>> pendingDestroy_;
  int pendingLoad_ = -1;
  int pendingLoadFrame_ = 0;
  std::shared_ptr<SceneManager::LoadOperation> pendingOp_;
  std::uint64_t lastObjectId_ = 0;
  std::uint64_t lastComponentId_ = 0;
};

}  // namespace engine
