// The windowed frame loop on SDL's offscreen driver (Mesa's software GL, no
// display): a run on the clock holds 60 frames a second without taking a
// core, the window's close ends the run and shuts down at once, and memory
// stays flat over thousands of frames.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/demo_scene.h"
#include "engine/sdl/frame_pixels.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/windowed_runtime.h"
#include "platform/material.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// CPU seconds of the whole process: the main thread and Mesa's threads.
double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

class FrameLoopTest : public ::testing::Test {
 protected:
  void Open(float fixedFrameTime, int width = 640, int height = 360, bool paced = false) {
    AssetRegistry::Get().Clear();
    Material::ResetAll();
    RegisterDemoAssets();
    engine::WindowedOptions options = testing_frames::TestWindowOptions(width, height);
    options.fixedFrameTime = fixedFrameTime;
    options.paceFixedFrames = paced;
    std::string error;
    wr = engine::MakeWindowedRuntime(options, error);
    ASSERT_TRUE(wr.runtime) << error;
    BuildDemoScene(wr.runtime->Scenes().Active(), true);
  }
  void TearDown() override {
    wr.runtime.reset();
    AssetRegistry::Get().Clear();
  }

  engine::WindowedRuntime wr;
};

TEST_F(FrameLoopTest, RunOnTheClockHoldsSixtyFramesASecondWellUnderACore) {
  Open(0);
  wr.runtime->RunFrames(10);  // images uploaded, shaders compiled
  const int frames = 120;
  const double cpu0 = ProcessCpuSeconds();
  const auto wall0 = Clock::now();
  wr.runtime->RunFrames(frames);
  const double wall = Seconds(Clock::now() - wall0);
  const double cpu = ProcessCpuSeconds() - cpu0;
  // Frames that already take nine tenths of a refresh run without a wait (a
  // swap that paces looks so), which a machine under load may show: at most
  // a ninth faster.
  EXPECT_GT(wall, 0.9 * frames / 60.0) << "frames are not held to 60 a second";
  EXPECT_LT(cpu, 0.5 * wall) << cpu << " s of CPU in " << wall << " s";
}

// A recorded or scripted run steps a fixed 1/60 s but is worked in real time
// by a person or a pointer: a quick renderer must not run its clock ahead
// of theirs (it ran four times too fast once drawing got cheap).
TEST_F(FrameLoopTest, FixedStepsWorkedInRealTimeStillHoldSixtyASecond) {
  Open(1.f / 60.f, 640, 360, true);
  wr.runtime->RunFrames(10);
  const int frames = 60;
  const double time0 = wr.runtime->Time().time;
  const auto wall0 = Clock::now();
  wr.runtime->RunFrames(frames);
  const double wall = Seconds(Clock::now() - wall0);
  EXPECT_NEAR(wr.runtime->Time().time - time0, frames / 60.0, 1e-4);
  // No frame of a fixed clock begins before its due time, whatever vertical
  // sync seems to do (a loaded machine's frames near a refresh long look
  // paced by the swap): a busy machine can only make the run longer.
  EXPECT_GT(wall, 0.95 * frames / 60.0) << "the game's clock ran ahead of the wall's";
}

TEST_F(FrameLoopTest, ClosingTheWindowEndsTheRunAndShutsDownPromptly) {
  Open(1.f / 60.f);
  wr.runtime->RunFrames(120);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
  wr.runtime->RunFrame();
  EXPECT_FALSE(wr.backend->KeepRunning());
  const auto start = Clock::now();
  wr.runtime.reset();
  // A fraction of a second on a quiet machine; a queue of unflushed frames
  // took many seconds.
  EXPECT_LT(Seconds(Clock::now() - start), 3.0);
}

// What grew was per frame (every frame's commands kept queued), so it shows
// in every stretch of frames; what a busy machine adds (a thread's arena, a
// cache filled late) comes once. So the check is on the stretch that grew
// least, not on the total, which a late one-off can push over any bound.
TEST_F(FrameLoopTest, MemoryStaysFlatOverThousandsOfFrames) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer keeps freed memory in quarantine, so resident memory grows by design";
#endif
  Open(1.f / 60.f, 320, 180);  // small: what grew was per frame, not per pixel
  wr.runtime->RunFrames(600);
  std::vector<double> resident{ResidentMegabytes()};
  for (int stretch = 0; stretch < 4; ++stretch) {
    wr.runtime->RunFrames(600);
    resident.push_back(ResidentMegabytes());
  }
  double least = resident[1] - resident[0];
  for (std::size_t i = 1; i < resident.size(); ++i) least = std::min(least, resident[i] - resident[i - 1]);
  std::ostringstream seen;
  for (double mb : resident) seen << " " << mb;
  EXPECT_LT(least, 1.0) << "every 600 frames grew by 1 MB or more; MB every 600 frames from frame 600:" << seen.str();
}

}  // namespace
