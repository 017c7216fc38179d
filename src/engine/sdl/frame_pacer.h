// Holds the frame rate when the driver does not: without vertical sync, or
// where it is asked for but the driver ignores it (an X server without it, a
// virtual machine, SDL's offscreen driver), a frame would otherwise follow
// the last one at once and the game would take every core it can get.
//
// The rate held is Application::TargetFrameRate, or 60 frames a second when
// it is -1 (the platform's choice). With vertical sync asked for and really
// pacing the frames, the buffer swap waits and the pacer adds nothing, so
// the two never wait twice for one frame.
//
// Whether vertical sync paces is judged from the frames themselves: a frame
// whose own work and buffer swap (the wait left out) take most of a display
// refresh (or of `count` refreshes) is being held by the swap; one that is
// done well inside it is not. The judgement uses a running average over the
// last frames, so one quick or slow frame does not change it.
//
// Times are seconds on one steady clock; the pacer only computes, the
// caller sleeps (engine/sdl/sdl_backend.cpp).
#pragma once

namespace engine {

struct PacingSettings {
  int targetFrameRate = -1;         // Application::TargetFrameRate
  int vSyncCount = 1;               // Application::VSyncCount
  double refreshPeriod = 1.0 / 60;  // the display's seconds per refresh
  // The game's clock steps a fixed time per frame (a scripted or recorded
  // run): the frames are held to the rate whatever vertical sync seems to
  // do, since a frame begun early runs that clock ahead of the wall's. (A
  // busy machine makes quick frames look held by the swap.)
  bool fixedClock = false;
};

class FramePacer {
 public:
  // The seconds per frame held for a target frame rate (-1 or 0: 60 a
  // second; at most 1000 a second).
  static double PeriodFor(int targetFrameRate);

  // At the start of a frame: `now` is the clock, `work` what the last frame
  // took from its start to now (zero on the first frame). Returns the time
  // the frame is to begin at: `now` when there is nothing to wait for.
  double BeginAt(double now, double work, const PacingSettings& settings);

  // True when the last BeginAt found vertical sync pacing the frames.
  bool VSyncPaces() const { return vsyncPaces_; }

 private:
  bool started_ = false;
  double due_ = 0;    // when the last frame was due
  double work_ = -1;  // running average of the frames' work; -1 none yet
  bool vsyncPaces_ = false;
};

}  // namespace engine
