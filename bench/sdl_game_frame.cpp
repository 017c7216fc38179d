// Drawing cost of the real game: the content's atlas pages, the game's
// shaders and scenes, in a window of the display SDL finds (under Xvfb, Mesa's
// software rasteriser; with no DISPLAY, SDL's offscreen driver). Three scenes
// in turn: the menu, level 1 and the heaviest level to draw (by default level
// 56, whose backdrop and structures shade the most pixels; --level N picks
// another). Each is given its start-up (the curtain, the level's placement
// and the terrain) before the frames are counted.
//
// Per frame it prints the CPU time of the whole process (every thread, so
// the rasteriser's threads too) and of the main thread alone, the wall time,
// the draw calls, the fragments shaded and the samples written (OpenGL's own
// counters of the frame's commands), those two also in screens (per pixel of
// the window). Frames are stepped as fast as they are drawn (a fixed 1/60 s
// of game time each, vertical sync off). The machine's load average is
// printed too: on a shared machine the CPU time holds up better than the
// wall time.
//
// bench_sdl_game_frame [--size WxH] [--frames N] [--level N] [--content DIR]
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/scene/runtime.h"
#include "engine/sdl/gl_api.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/windowed_runtime.h"
#include "menu/level_manager.h"
#include "platform/time.h"
#include "scenes/game_setup.h"

namespace {

double CpuMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

bool HasExtension(const char* name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const char* e = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (e && std::strcmp(e, name) == 0) return true;
  }
  return false;
}

struct Figures {
  double processMs = 0, threadMs = 0, wallMs = 0;
  double drawCalls = 0, fragments = 0, samples = 0;
};

// Runs `frames` frames, each inside a pair of counter queries.
Figures Measure(engine::WindowedRuntime& wr, int frames, bool statistics) {
  GLuint queries[2] = {};
  glGenQueries(2, queries);
  Figures f;
  long long calls = 0;
  unsigned long long fragments = 0, samples = 0;
  const double process0 = CpuMs(CLOCK_PROCESS_CPUTIME_ID), thread0 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
  const auto wall0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    if (statistics) glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, queries[0]);
    glBeginQuery(GL_SAMPLES_PASSED, queries[1]);
    wr.runtime->RunFrame();
    glEndQuery(GL_SAMPLES_PASSED);
    if (statistics) glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
    // Reading the result waits for the frame, as the next swap would.
    GLuint64 n = 0;
    if (statistics) {
      glGetQueryObjectui64v(queries[0], GL_QUERY_RESULT, &n);
      fragments += n;
    }
    glGetQueryObjectui64v(queries[1], GL_QUERY_RESULT, &n);
    samples += n;
    calls += wr.renderer->LastDrawCalls();
  }
  f.processMs = (CpuMs(CLOCK_PROCESS_CPUTIME_ID) - process0) / frames;
  f.threadMs = (CpuMs(CLOCK_THREAD_CPUTIME_ID) - thread0) / frames;
  f.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count() / frames;
  f.drawCalls = static_cast<double>(calls) / frames;
  f.fragments = static_cast<double>(fragments) / frames;
  f.samples = static_cast<double>(samples) / frames;
  glDeleteQueries(2, queries);
  return f;
}

void Print(const char* name, const Figures& f, int width, int height, bool statistics) {
  const double screen = static_cast<double>(width) * height;
  std::printf("  %-9s CPU %7.2f ms/frame (main thread %6.2f), wall %7.2f ms, draw calls %5.1f, ", name, f.processMs,
              f.threadMs, f.wallMs, f.drawCalls);
  if (statistics) std::printf("fragments %9.0f (%.2f screens), ", f.fragments, f.fragments / screen);
  std::printf("samples %9.0f (%.2f screens)\n", f.samples, f.samples / screen);
}

}  // namespace

int main(int argc, char** argv) {
  int width = 1280, height = 800, frames = 240, heaviest = 56;
  std::string content = TIRACHINAS_CONTENT_DIR;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    // NOLINTNEXTLINE(bugprone-branch-clone): each of these options takes the next argument as its value
    if (a == "--size" && next && std::sscanf(next, "%dx%d", &width, &height) == 2) {
      ++i;
    } else if (a == "--frames" && next && (frames = std::atoi(next)) > 0) {
      ++i;
    } else if (a == "--level" && next && (heaviest = std::atoi(next)) > 0) {
      ++i;
    } else if (a == "--content" && next) {
      content = next;
      ++i;
    } else {
      std::fprintf(stderr, "usage: bench_sdl_game_frame [--size WxH] [--frames N] [--level N] [--content DIR]\n");
      return 2;
    }
  }
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);

  GameResult loaded = LoadGame(content);
  if (!loaded.ok()) {
    std::fprintf(stderr, "bench_sdl_game_frame: %s\n", loaded.error.c_str());
    return 1;
  }
  LoadedGame& game = *loaded.game;
  if (heaviest > game.LevelCount()) {
    std::fprintf(stderr, "bench_sdl_game_frame: --level %d: the content has %d levels\n", heaviest, game.LevelCount());
    return 2;
  }
  engine::WindowedOptions options;
  options.window.width = width;
  options.window.height = height;
  options.fixedFrameTime = 1.f / 60.f;
  options.contentDir = content;
  options.dataDir = "/tmp/tirachinas-bench-game-frame";
  std::string error;
  engine::WindowedRuntime wr = engine::MakeWindowedRuntime(options, error);
  if (!wr.runtime) {
    std::fprintf(stderr, "bench_sdl_game_frame: %s\n", error.c_str());
    return 1;
  }
  Application::SetVSyncCount(0);
  engine::Runtime& rt = *wr.runtime;
  RegisterScenes(game);
  const bool statistics = HasExtension("GL_ARB_pipeline_statistics_query");

  double load[3] = {};
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3) load[0] = -1;
    std::fclose(f);
  }
  const char* driver = std::getenv("DISPLAY") ? "the X display" : "the offscreen driver";
  std::printf("sdl_game_frame: %dx%d on %s (%s), %d frames a scene, load average %.2f\n", width, height, driver,
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)), frames, load[0]);
  if (!statistics) std::printf("  (no fragment shader counter here: samples written only)\n");

  // The menu: past the start scene's curtain and the map's entrance.
  rt.Scenes().LoadNow(kStartSceneIndex);
  rt.RunFrames(240);
  Print("menu", Measure(wr, frames, statistics), width, height, statistics);

  // Each match: placed at 0.1 s, the terrain up by 1.2 s, the physics from
  // 2.5 s; 3 s in the blocks settle.
  const int levels[2] = {1, heaviest};
  for (int level : levels) {
    LevelManager::nivel = level;
    rt.Scenes().LoadNow(kMatchSceneIndex);
    rt.RunFrames(180);
    const std::string name = "level " + std::to_string(level);
    Print(name.c_str(), Measure(wr, frames, statistics), width, height, statistics);
  }
  std::printf("  atlas pages: %d\n", wr.renderer->AtlasPages());
  wr.runtime.reset();
  return 0;
}
