#include "engine/headless/headless_runtime.h"

#include "engine/ads/ads_system.h"
#include "engine/audio/audio_system.h"
#include "engine/headless/engine_template_data.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/render_system.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/main_thread_queue.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_system.h"

namespace engine {

HeadlessRuntime MakeHeadlessRuntime(HeadlessOptions options) {
  RegisterEngineComponentFactories();
  HeadlessRuntime out;
  auto backend = std::make_unique<HeadlessBackend>(options.frameTime);
  out.backend = backend.get();
  out.backend->Script() = std::move(options.script);
  out.runtime = std::make_unique<Runtime>(std::move(backend));
  Runtime& rt = *out.runtime;

  // The order of the phase hooks within each phase; keep it in step with
  // MakeWindowedRuntime.
  out.physics = &rt.AddModule<PhysicsSystem>();
  out.input = &rt.AddModule<InputSystem>();
  out.routines = &rt.AddModule<RoutineScheduler>();
  out.tweens = &rt.AddModule<TweenSystem>();
  out.render = &rt.AddModule<RenderSystem>();
  // Audio keeps the recording driver it starts with: silent, and a record
  // of every sound asked for.
  out.audio = &rt.AddModule<AudioSystem>();
  // The interface last; its place does not matter to input, because the
  // input facility itself offers it every press before the scene.
  out.ui = &rt.AddModule<UiSystem>();
  // Work handed over by other threads runs after the interface's input; the
  // advertising facility reports through it, on its scripted driver.
  out.mainThread = &rt.AddModule<MainThreadQueue>();
  out.ads = &rt.AddModule<AdsSystem>(*out.mainThread);

  ScreenState& screen = out.render->Screen();
  screen.width = options.screenWidth;
  screen.height = options.screenHeight;
  screen.dpi = options.screenDpi;

  HeadlessBackend* headless = out.backend;
  out.input->SetSource([headless, &rt](InputFrame& frame) {
    headless->Script().Collect(rt.Time().frameCount, rt.Time().unscaledTime, frame);
  });
  if (!out.input->HasScreenToWorld()) out.input->SetScreenToWorld(MainCameraScreenToWorld);
  return out;
}

const std::vector<SoundRecord>& HeadlessRuntime::Sounds() const {
  static const std::vector<SoundRecord> kNone;
  RecordingAudioDriver* recorder = audio ? audio->Recorder() : nullptr;
  return recorder ? recorder->Records() : kNone;
}

}  // namespace engine
