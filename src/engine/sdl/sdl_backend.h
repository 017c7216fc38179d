// The windowed backend: the frame clock, the window's events and the pacing
// of frames (engine::Backend of engine/scene/runtime.h).
//
// NextFrameTime, at the start of each frame, in this order:
//   1. applies the vertical sync setting (Application::SetVSyncCount);
//   2. on the clock (outside a browser, whose animation frames pace the
//      loop), waits out the rest of the frame where the driver does
//      not (engine/sdl/frame_pacer.h: the target frame rate, 60 a second by
//      default, unless vertical sync really paces the frames); a run with a
//      fixed frame time waits only when asked to (paceFixedFrames: a run
//      worked in real time), so counted tests and screenshots go as fast as
//      the machine draws;
//   3. measures the time since the last frame began (the fixed time when
//      one is set), at most a quarter of a second;
//   4. handles the window's events: closing ends the run, a resize updates
//      the screen size (counted: Screen::ResizeCount), F11 or Alt+Enter toggles full screen (not in a browser, which
//      keeps its own full-screen key; there a hidden tab counts as focus lost), and touch, mouse and wheel events go to
//      the input facility (screen pixels, origin bottom-left; mouse events SDL makes up from touches are marked so).
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/render_system.h"
#include "engine/scene/runtime.h"
#include "engine/sdl/frame_pacer.h"
#include "engine/sdl/sdl_window.h"

union SDL_Event;

namespace engine {

class SdlBackend : public Backend {
 public:
  SdlBackend(std::unique_ptr<SdlWindow> window, float fixedFrameTime, bool paceFixedFrames = false);
  float NextFrameTime() override;
  bool KeepRunning() override { return running_; }

  SdlWindow& Window() { return *window_; }
  // The screen state to keep up to date (the RenderSystem's).
  void SetScreen(ScreenState* screen) { screen_ = screen; }
  float LastMeasuredFrameTime() const { return measured_; }

 private:
  void Handle(const SDL_Event& e);
  void UpdateScreen();
  Vec2 FromWindowPoint(int x, int y) const;
  int FingerId(std::int64_t finger);

  std::unique_ptr<SdlWindow> window_;
  ScreenState* screen_ = nullptr;
  float fixedFrameTime_;
  bool paceFixedFrames_;
  FramePacer pacer_;
  double frameStart_ = -1;  // steady-clock seconds the last frame began at
  float measured_ = 0;
  bool running_ = true;
  std::map<std::int64_t, int> fingers_;
  int nextFinger_ = 0;
};

}  // namespace engine
