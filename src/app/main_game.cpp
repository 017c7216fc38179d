// The game executable: the whole game from its start scene (the menu, then
// the matches the player picks); --level N opens the match of one level
// directly, for testers; --demo opens the engine demo instead.
#include <csignal>
#include <cstdio>
#include <string>

#include "command_line.h"
#include "core/game_setup.h"
#include "demo_scene.h"
#include "engine/render/render_system.h"
#include "engine/scene/runtime.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/quit_signals.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/windowed_runtime.h"
#include "game_script.h"
#include "match_recorder.h"
#include "open_match.h"
#include "platform/time.h"

int main(int argc, char** argv) {
  CommandLine cl("tirachinas", "Tirachinas: a slingshot physics game.");
  bool demo = false;
  bool fullScreen = false;
  int width = 1280, height = 720, frames = 0, level = 0;
  std::string dataDir, screenshot, contentDir = TIRACHINAS_CONTENT_DIR;
  cl.Flag("--demo", demo, "Open the engine demo scene");
  cl.Integer("--level", level, 1, 9999,
             "Open the match of this level directly, past the menu (for testers; default: start at the menu)");
  cl.Folder("--content", contentDir, "Content folder (default: the build's content/)");
  cl.DataFolder("--data-dir", dataDir, "Folder for the player's files (default: the per-user data folder)");
  cl.Integer("--width", width, 64, 16384, "Window width in pixels (default 1280)");
  cl.Integer("--height", height, 64, 16384, "Window height in pixels (default 720)");
  cl.Flag("--fullscreen", fullScreen, "Start in full screen (F11 or Alt+Enter toggles)");
  cl.Integer("--frames", frames, 0, 100000000,
             "Quit after this many frames of 1/60 s of game time each (0: run until closed, on the clock)");
  cl.OutputFile("--screenshot", screenshot, "Write the last frame drawn to this PNG file");
  bool traceScenes = false;
  cl.Flag("--trace-scenes", traceScenes, "Print \"scene: NAME\" on standard output as each scene is shown");
  GameScript script;
  script.AddOptions(cl);
  std::string recordPath;
  cl.OutputFile("--record", recordPath,
                "Write the input of the match of --level to this file as an events file of tirachinas-sim, on fixed 1/60 s frames");
  if (auto code = cl.Parse(argc, argv)) return *code;
  if (demo && !recordPath.empty()) {
    std::fprintf(stderr, "tirachinas: --record needs a match, not --demo\n");
    return 2;
  }
  // A recording is replayed by the runner from a match's start, so it records
  // a match opened directly, not a session through the menu.
  if (!recordPath.empty() && level == 0) {
    std::fprintf(stderr, "tirachinas: --record needs the match to record: add --level N\n");
    return 2;
  }
  if (demo && script.Active()) {
    std::fprintf(stderr, "tirachinas: --events and --dump need a match, not --demo\n");
    return 2;
  }

  // Before SDL starts, so that SIGINT and SIGTERM come to the frame loop.
  engine::CatchQuitSignals();

  engine::WindowedOptions options;
  options.window.width = width;
  options.window.height = height;
  options.window.fullScreen = fullScreen;
  options.dataDir = dataDir;
  // A counted run (screenshots, checks) steps a fixed 1/60 s per frame, so
  // that frame N shows the same moment however fast the machine draws.
  if (frames > 0 || script.Active() || !recordPath.empty()) options.fixedFrameTime = 1.f / 60.f;
  options.contentDir = contentDir;
  std::string error;
  std::unique_ptr<LoadedGame> game;
  MatchRecorder recorder;
  if (demo) {
    RegisterDemoAssets();
  } else {
    GameResult loaded = LoadGame(contentDir);
    if (!loaded.ok()) {
      std::fprintf(stderr, "tirachinas: %s\n", loaded.error.c_str());
      return 1;
    }
    game = std::move(loaded.game);
    if (level > game->LevelCount()) {
      const std::string takes = "a level of the content, from 1 to " + std::to_string(game->LevelCount());
      std::fprintf(stderr, "tirachinas: %s\n", CommandLine::Refusal("--level", takes, std::to_string(level)).c_str());
      return 2;
    }
    if (std::string why = script.Read(*game, level, frames); !why.empty()) {
      std::fprintf(stderr, "tirachinas: %s\n", why.c_str());
      return 2;
    }
    if (!recordPath.empty())
      if (std::string why = recorder.Open(recordPath, level, *game, width, height); !why.empty()) {
        std::fprintf(stderr, "tirachinas: %s\n", why.c_str());
        return 1;
      }
  }
  if (int sig = engine::QuitSignal()) return 128 + sig;
  engine::WindowedRuntime wr = engine::MakeWindowedRuntime(options, error);
  if (!wr.runtime) {
    std::fprintf(stderr, "tirachinas: %s\n", error.c_str());
    return 1;
  }
  engine::Runtime& rt = *wr.runtime;
  if (demo) {
    BuildDemoScene(rt.Scenes().Active(), true);
  } else {
    RegisterScenes(*game);
    script.Start(rt, *game, contentDir);
    recorder.Start(rt);
    if (level > 0)
      OpenMatch(rt, level);
    else
      OpenGame(rt);
  }

  std::string shown;
  int framesRun = 0;
  for (; frames == 0 || framesRun < frames; ++framesRun) {
    if (!rt.GetBackend().KeepRunning() || Application::QuitRequested() || engine::QuitSignal()) break;
    if (!screenshot.empty() && frames > 0 && framesRun == frames - 1) wr.renderer->CaptureNextFrame();
    rt.RunFrame();
    recorder.AfterFrame();
    if (traceScenes && SceneManager::ActiveScene().Name() != shown) {
      shown = SceneManager::ActiveScene().Name();
      std::printf("scene: %s\n", shown.c_str());
      std::fflush(stdout);
    }
    if (!script.AfterFrame()) {
      std::fprintf(stderr, "tirachinas: %s\n", script.Refusal().c_str());
      recorder.Finish();
      wr.runtime.reset();
      return 2;
    }
  }
  // A signal ends the run where it is: no screenshot of a moment that was
  // not asked for, but the dump of the state the run ended in.
  if (int sig = engine::QuitSignal()) {
    if (!screenshot.empty())
      std::fprintf(stderr, "tirachinas: stopped by %s after %d frames; %s not written\n",
                   sig == SIGINT ? "SIGINT" : "SIGTERM", framesRun, screenshot.c_str());
    for (const std::string& why : {recorder.Finish(), script.Finish()})
      if (!why.empty()) std::fprintf(stderr, "tirachinas: %s\n", why.c_str());
    wr.runtime.reset();
    return 128 + sig;
  }
  if (!screenshot.empty()) {
    if (wr.renderer->LastCapture().pixels.empty()) {
      wr.renderer->CaptureNextFrame();
      rt.RunFrame();
    }
    if (!engine::WritePng(wr.renderer->LastCapture(), screenshot, error)) {
      std::fprintf(stderr, "tirachinas: %s\n", error.c_str());
      return 1;
    }
  }
  if (std::string why = recorder.Finish(); !why.empty()) std::fprintf(stderr, "tirachinas: %s\n", why.c_str());
  if (std::string why = script.Finish(); !why.empty()) {
    std::fprintf(stderr, "tirachinas: %s\n", why.c_str());
    return 1;
  }
  // The scenes point into the game: the runtime goes first.
  wr.runtime.reset();
  return 0;
}
