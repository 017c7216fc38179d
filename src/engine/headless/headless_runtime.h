// A complete runtime with no window: every engine facility on the headless
// backend, for tests, tools and simulations. The same input script and the
// same game give the same frames on every run.
//
// Facilities are added in this fixed order, so that their phase hooks run in
// it (the windowed runtime of engine/sdl adds them in the same order):
//   physics, input, routines, tweens, drawing, audio, interface,
//   main-thread queue, advertising.
// Audio plays nothing: its recording driver keeps every sound asked for
// (clip, source, time, frame), which Sounds() returns. Rewarded videos come
// from a ScriptedAdsDriver on its default outcomes
// (engine/ads/scripted_ads_driver.h).
// Drawing: with no window nobody draws, so the drawing facility gathers no
// draw list (trails still take their points); a test that reads the list
// calls render->KeepDrawList(true).
// The input facility reads the backend's script; its screen-to-world hook is
// the main camera's conversion at depth 10 (the play plane seen from a camera
// at z = -10) unless the drawing facility already set one.
//
// The returned runtime is current (Runtime::Current()) and owns everything;
// the pointers in HeadlessRuntime stay valid as long as it lives. Run it with
// Runtime::RunFrame, RunFrames, RunUntil or RunForSeconds.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_driver.h"
#include "engine/headless/headless_backend.h"
#include "engine/headless/input_script.h"
#include "engine/scene/runtime.h"

namespace engine {

class AdsSystem;
class AudioSystem;
class InputSystem;
class MainThreadQueue;
class PhysicsSystem;
class RenderSystem;
class RoutineScheduler;
class TweenSystem;
class UiSystem;

struct HeadlessOptions {
  float frameTime = 1.f / 60.f;  // seconds per frame, unscaled
  int screenWidth = 1920;        // pixels of the screen the cameras see
  int screenHeight = 1080;
  float screenDpi = 0;  // 0: the density is not known
  InputScript script;   // input handed out frame by frame
};

struct HeadlessRuntime {
  std::unique_ptr<Runtime> runtime;
  HeadlessBackend* backend = nullptr;
  PhysicsSystem* physics = nullptr;
  InputSystem* input = nullptr;
  RoutineScheduler* routines = nullptr;
  TweenSystem* tweens = nullptr;
  RenderSystem* render = nullptr;
  AudioSystem* audio = nullptr;
  UiSystem* ui = nullptr;
  MainThreadQueue* mainThread = nullptr;
  AdsSystem* ads = nullptr;

  Runtime& operator*() const { return *runtime; }
  Runtime* operator->() const { return runtime.get(); }
  InputScript& Script() const { return backend->Script(); }
  // Every sound asked for since the start, in order (empty if the audio
  // facility was given another driver).
  const std::vector<SoundRecord>& Sounds() const;
};

HeadlessRuntime MakeHeadlessRuntime(HeadlessOptions options = {});

}  // namespace engine
