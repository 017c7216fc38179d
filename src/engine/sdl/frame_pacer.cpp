#include "engine/sdl/frame_pacer.h"

#include <algorithm>

namespace engine {

namespace {
// A frame whose work fills this share of the refresh is taken as held by
// the swap; a pacing swap makes it the whole refresh.
constexpr double kPacedShare = 0.9;
// Weight of the newest frame in the running average of the work.
constexpr double kAverageWeight = 0.1;
// A frame's work counts at most this much in the average, so that a slow
// start (images, shaders) fades within a few frames.
constexpr double kLongestSample = 0.1;
}  // namespace

double FramePacer::PeriodFor(int targetFrameRate) {
  if (targetFrameRate <= 0) return 1.0 / 60;
  return 1.0 / std::min(targetFrameRate, 1000);
}

double FramePacer::BeginAt(double now, double work, const PacingSettings& settings) {
  // The first frame starts at once and sets the clock the others are due by.
  if (!started_) {
    started_ = true;
    due_ = now;
    return now;
  }
  const double sample = std::clamp(work, 0.0, kLongestSample);
  work_ = work_ < 0 ? sample : work_ + kAverageWeight * (sample - work_);
  vsyncPaces_ = settings.vSyncCount > 0 && settings.refreshPeriod > 0 &&
                work_ >= kPacedShare * settings.vSyncCount * settings.refreshPeriod;
  if (vsyncPaces_ && !settings.fixedClock) {
    due_ = now;
    return now;
  }
  const double period = PeriodFor(settings.targetFrameRate);
  due_ += period;
  // More than a frame behind (a stall, a long frame): go on from now rather
  // than rush the frames that were missed.
  if (due_ < now - period) due_ = now;
  return std::max(now, due_);
}

}  // namespace engine
