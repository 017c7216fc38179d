// A complete windowed runtime: the window and its OpenGL renderer, the frame
// clock and every engine facility, added in the same order as the headless
// runtime adds them (engine/headless), so that a game behaves the same in
// both.
//
// The returned runtime is current (Runtime::Current()) and owns everything;
// the pointers in WindowedRuntime stay valid as long as it lives. Sprites
// load into the atlas at their first use, so that a start-up and a match hold
// only the images they show.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/runtime.h"
#include "engine/sdl/sdl_window.h"

namespace engine {

class GlRenderer;
class SdlBackend;
class RenderSystem;

struct WindowedOptions {
  WindowOptions window;
  std::string contentDir = TIRACHINAS_CONTENT_DIR;
  // Seconds per frame regardless of the clock (0: measured). Tests that
  // compare frames use it.
  float fixedFrameTime = 0;
  // With a fixed frame time, still hold the frame rate on the clock (a run
  // worked in real time); false lets a counted run go as fast as it draws.
  bool paceFixedFrames = false;
  // The private data folder; empty uses the per-user folder SDL reports.
  std::string dataDir;
};

struct WindowedRuntime {
  std::unique_ptr<Runtime> runtime;
  // Why `runtime` is null when the window could not open: no display to
  // open it on (a setting of the caller's, not a fault of the machine).
  bool noDisplay = false;
  SdlBackend* backend = nullptr;
  GlRenderer* renderer = nullptr;
  RenderSystem* render = nullptr;
};

// Opens the window; on failure `runtime` is null and `error` says why
// (SDL's or GL's own words).
WindowedRuntime MakeWindowedRuntime(const WindowedOptions& options, std::string& error);

}  // namespace engine
