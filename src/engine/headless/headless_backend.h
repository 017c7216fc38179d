// The deterministic backend for tests, tools and simulations: a fixed frame
// time instead of a clock, a script of timed input instead of a touch screen,
// no window and no sound device (the drawing facility keeps its draw list and
// the audio facility records what it is asked to play).
//
// The backend owns the input script. MakeHeadlessRuntime (headless_runtime.h)
// connects the script to the input facility, which asks for the events due in
// each frame at the start of its phase.
#pragma once

#include "engine/headless/input_script.h"
#include "engine/scene/runtime.h"

namespace engine {

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(float frameTime = 1.f / 60.f) : frameTime_(frameTime) {}

  float NextFrameTime() override { return frameTime_; }
  // False once Application::Quit was asked for.
  bool KeepRunning() override;

  float FrameTime() const { return frameTime_; }
  InputScript& Script() { return script_; }

 private:
  float frameTime_;
  InputScript script_;
};

}  // namespace engine
