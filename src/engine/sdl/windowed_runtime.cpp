#include "engine/sdl/windowed_runtime.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/ads/ads_system.h"
#include "engine/ads/desktop_ads_driver.h"
#include "engine/audio/audio_system.h"
#include "engine/headless/engine_template_data.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/render_system.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/main_thread_queue.h"
#include "engine/sdl/audio_sdl_driver.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/ui_ttf_glyphs.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_system.h"
#include "platform/files.h"

namespace engine {

WindowedRuntime MakeWindowedRuntime(const WindowedOptions& options, std::string& error) {
  RegisterEngineComponentFactories();
  WindowedRuntime out;
  auto window = std::make_unique<SdlWindow>();
  if (!window->Open(options.window, error)) {
    out.noDisplay = window->NoDisplay();
    return out;
  }

  if (!options.dataDir.empty()) {
    Files::SetPersistentDataPath(options.dataDir);
  } else if (char* pref = SDL_GetPrefPath("Tirachinas", "tirachinas")) {
    Files::SetPersistentDataPath(pref);
    SDL_free(pref);
  }

  SdlWindow& win = *window;
  auto backend = std::make_unique<SdlBackend>(std::move(window), options.fixedFrameTime, options.paceFixedFrames);
  SdlBackend* backendPtr = backend.get();
  auto runtime = std::make_unique<Runtime>(std::move(backend));
#ifdef __EMSCRIPTEN__
  // A page cannot close itself; the page keeps the data folder in the
  // browser's storage, written back after each save (web/page/shell.js).
  runtime->Time().canQuit = false;
  Files::SetWrittenHook([](const std::string&) { EM_ASM(if (Module.tirachinasSaved) Module.tirachinasSaved();); });
#endif

  // The same order as the headless runtime: physics, input, routines,
  // tweens, drawing, audio, interface, main-thread queue, advertising.
  runtime->AddModule<PhysicsSystem>();
  InputSystem& input = runtime->AddModule<InputSystem>();
  runtime->AddModule<RoutineScheduler>();
  runtime->AddModule<TweenSystem>();
  RenderSystem& render = runtime->AddModule<RenderSystem>();
  // Sound through SDL2_mixer; if the device cannot open, the recording
  // driver stays and the game runs silently.
  AudioSystem& audio = runtime->AddModule<AudioSystem>();
  if (auto driver = MakeSdlAudioDriver(options.contentDir)) audio.SetDriver(std::move(driver));
  runtime->AddModule<UiSystem>().SetGlyphSource(MakeTtfGlyphSource());
  // No advertising network on a desktop: the placeholder video. A build
  // bound to a real service sets its own driver here.
  MainThreadQueue& mainThread = runtime->AddModule<MainThreadQueue>();
  runtime->AddModule<AdsSystem>(mainThread).SetDriver(std::make_unique<DesktopAdsDriver>());

  ScreenState& screen = render.Screen();
  screen.width = win.Width();
  screen.height = win.Height();
  screen.dpi = win.Dpi();
  screen.fullScreen = win.FullScreen();
  backendPtr->SetScreen(&screen);

  auto renderer = std::make_unique<GlRenderer>(win, screen, options.contentDir);
  if (!renderer->Init(error)) return out;
  out.renderer = renderer.get();
  render.SetBackend(std::move(renderer));
  input.SetScreenToWorld(MainCameraScreenToWorld);

  out.backend = backendPtr;
  out.render = &render;
  out.runtime = std::move(runtime);
  return out;
}

}  // namespace engine
