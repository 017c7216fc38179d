// The game executable: the whole game from its start scene (the menu, then
// the matches the player picks); --level N opens the match of one level
// directly, for testers; --demo opens the engine demo instead.
//
// A run goes through its steps in this order, each of which may end it with
// an exit status: the command line, the content with the scripts that read
// it, the window, the first scene, the frames, and what is written at the end.
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include "app/demo_scene.h"
#include "app/game_script.h"
#include "app/match_recorder.h"
#include "app/startup_trace.h"
#include "cli/command_line.h"
#include "engine/render/render_system.h"
#include "engine/scene/runtime.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/quit_signals.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/windowed_runtime.h"
#include "platform/time.h"
#include "runner/open_match.h"
#include "scenes/game_setup.h"

namespace {

// What the command line asks for.
struct Options {
  bool demo = false;
  bool fullScreen = false;
  bool traceScenes = false;
  bool traceStartup = false;
  int width = 1280, height = 720, frames = 0, level = 0;
  std::string dataDir, screenshot, recordPath, contentDir = TIRACHINAS_CONTENT_DIR;
};

// One run of the game. The runtime is made last so that it goes first: the
// scenes point into the game.
struct GameRun {
  Options o;
  GameScript script;
  std::unique_ptr<LoadedGame> game;
  MatchRecorder recorder;
  StartupTrace startup;
  engine::WindowedRuntime wr;
};

std::optional<int> ParseCommandLine(int argc, char** argv, GameRun& run) {
  Options& o = run.o;
  CommandLine cl("tirachinas", "Tirachinas: a slingshot physics game.");
  cl.Flag("--demo", o.demo, "Open the engine demo scene");
  cl.Integer("--level", o.level, 1, 9999,
             "Open the match of this level directly, past the menu (for testers; default: start at the menu)");
  cl.Folder("--content", o.contentDir, "Content folder (default: the source tree's content/)");
  cl.DataFolder("--data-dir", o.dataDir, "Folder for the player's files (default: the per-user data folder)");
  cl.Integer("--width", o.width, 64, 16384, "Window width in pixels (default 1280)");
  cl.Integer("--height", o.height, 64, 16384, "Window height in pixels (default 720)");
  cl.Flag("--fullscreen", o.fullScreen, "Start in full screen (F11 or Alt+Enter toggles)");
  cl.Integer("--frames", o.frames, 0, 100000000,
             "Quit after this many frames of 1/60 s of game time each (0: run until closed, on the clock)");
  cl.OutputFile("--screenshot", o.screenshot, "Write the last frame drawn to this PNG file");
  cl.Flag("--trace-scenes", o.traceScenes, "Print \"scene: NAME\" on standard output as each scene is shown");
  cl.Flag("--trace-startup", o.traceStartup,
          "Print the start-up split on standard output once the first frame is shown: the time from the process's "
          "start to main, the content loaded, the window open, the first scene opened and the first frame shown, "
          "with the images made for it");
  run.script.AddOptions(cl);
  cl.OutputFile("--record", o.recordPath,
                "Write the input of the match of --level to this file as an events file of tirachinas-sim, on fixed "
                "1/60 s frames");
  if (auto code = cl.Parse(argc, argv)) return *code;
  if (o.demo && !o.recordPath.empty()) {
    std::fprintf(stderr, "tirachinas: --record needs a match, not --demo\n");
    return 2;
  }
  // A recording is replayed by the runner from a match's start, so it records
  // a match opened directly, not a session through the menu.
  if (!o.recordPath.empty() && o.level == 0) {
    std::fprintf(stderr, "tirachinas: --record needs the match to record: add --level N\n");
    return 2;
  }
  if (o.demo && run.script.Active()) {
    std::fprintf(stderr, "tirachinas: --events and --dump need a match, not --demo\n");
    return 2;
  }
  return std::nullopt;
}

// The demo's assets, or the game's content with the level, the events file
// and the recording checked against it.
std::optional<int> LoadContent(GameRun& run) {
  const Options& o = run.o;
  if (o.demo) {
    RegisterDemoAssets();
    return std::nullopt;
  }
  GameResult loaded = LoadGame(o.contentDir);
  if (!loaded.ok()) {
    std::fprintf(stderr, "tirachinas: %s\n", loaded.error.c_str());
    return 1;
  }
  run.game = std::move(loaded.game);
  LoadedGame& game = *run.game;
  if (o.level > game.LevelCount()) {
    const std::string takes = "a level of the content, from 1 to " + std::to_string(game.LevelCount());
    std::fprintf(stderr, "tirachinas: %s\n", CommandLine::Refusal("--level", takes, std::to_string(o.level)).c_str());
    return 2;
  }
  if (std::string why = run.script.Read(game, o.level, o.frames); !why.empty()) {
    std::fprintf(stderr, "tirachinas: %s\n", why.c_str());
    return 2;
  }
  if (!o.recordPath.empty())
    if (std::string why = run.recorder.Open(o.recordPath, o.level, game, o.width, o.height); !why.empty()) {
      std::fprintf(stderr, "tirachinas: %s\n", why.c_str());
      return 1;
    }
  return std::nullopt;
}

std::optional<int> OpenWindow(GameRun& run) {
  const Options& o = run.o;
  engine::WindowedOptions options;
  options.window.width = o.width;
  options.window.height = o.height;
  options.window.fullScreen = o.fullScreen;
  options.dataDir = o.dataDir;
  // A counted run (screenshots, checks), a scripted one and a recorded one
  // step a fixed 1/60 s per frame, so that frame N shows the same moment
  // however fast the machine draws. Only the counted run, which ends by
  // itself, goes as fast as the machine draws: in the others a person or a
  // pointer works in real time, and the game must not run ahead of them.
  if (o.frames > 0 || run.script.Active() || !o.recordPath.empty()) options.fixedFrameTime = 1.f / 60.f;
  options.paceFixedFrames = o.frames <= 0;
  options.contentDir = o.contentDir;
  std::string error;
  run.wr = engine::MakeWindowedRuntime(options, error);
  if (!run.wr.runtime) {
    std::fprintf(stderr, "tirachinas: %s\n", error.c_str());
    // No display is how the game was started (over ssh, from a service), as
    // a wrong argument is.
    return run.wr.noDisplay ? 2 : 1;
  }
  return std::nullopt;
}

// The demo scene, the match of --level, or the start scene.
void OpenFirstScene(GameRun& run) {
  engine::Runtime& rt = *run.wr.runtime;
  if (run.o.demo) {
    BuildDemoScene(rt.Scenes().Active(), true);
    return;
  }
  RegisterScenes(*run.game);
  run.script.Start(rt, *run.game, run.o.contentDir);
  run.recorder.Start(rt);
  if (run.o.level > 0)
    OpenMatch(rt, run.o.level);
  else
    OpenGame(rt);
}

void PrintStartup(GameRun& run) {
  run.startup.Mark("first frame shown");
  const engine::GlRenderer::LoadStats& s = run.wr.renderer->SpriteLoadStats();
  char detail[160];
  std::snprintf(detail, sizeof detail,
                "(%d images made in %.1f ms, %d of them read from the cache; %.1f ms into the atlas)", s.images,
                s.makeSeconds * 1e3, s.fromCache, s.uploadSeconds * 1e3);
  run.startup.Print(detail);
}

// Runs frames until the count of --frames, the window's close, a quit or a
// signal; `framesRun` says how many ran.
std::optional<int> RunFrames(GameRun& run, int& framesRun) {
  const Options& o = run.o;
  engine::Runtime& rt = *run.wr.runtime;
  std::string shown;
  for (framesRun = 0; o.frames == 0 || framesRun < o.frames; ++framesRun) {
    if (!rt.GetBackend().KeepRunning() || Application::QuitRequested() || engine::QuitSignal()) break;
    if (!o.screenshot.empty() && o.frames > 0 && framesRun == o.frames - 1) run.wr.renderer->CaptureNextFrame();
    rt.RunFrame();
    if (framesRun == 0) PrintStartup(run);
    run.recorder.AfterFrame();
    if (o.traceScenes && SceneManager::ActiveScene().Name() != shown) {
      shown = SceneManager::ActiveScene().Name();
      std::printf("scene: %s\n", shown.c_str());
      std::fflush(stdout);
    }
    if (!run.script.AfterFrame()) {
      std::fprintf(stderr, "tirachinas: %s\n", run.script.Refusal().c_str());
      run.recorder.Finish();
      run.wr.runtime.reset();
      return 2;
    }
  }
  return std::nullopt;
}

const char* SignalName(int sig) {
  switch (sig) {
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "SIGTERM";
  }
}

// The screenshot, the recording and the dump; the exit status.
int Finish(GameRun& run, int framesRun) {
  const Options& o = run.o;
  // A signal ends the run where it is: no screenshot of a moment that was
  // not asked for, but the dump of the state the run ended in.
  if (int sig = engine::QuitSignal()) {
    if (!o.screenshot.empty())
      std::fprintf(stderr, "tirachinas: stopped by %s after %d frames; %s not written\n", SignalName(sig), framesRun,
                   o.screenshot.c_str());
    for (const std::string& why : {run.recorder.Finish(), run.script.Finish()})
      if (!why.empty()) std::fprintf(stderr, "tirachinas: %s\n", why.c_str());
    run.wr.runtime.reset();
    return 128 + sig;
  }
  if (!o.screenshot.empty()) {
    if (run.wr.renderer->LastCapture().pixels.empty()) {
      run.wr.renderer->CaptureNextFrame();
      run.wr.runtime->RunFrame();
    }
    std::string error;
    if (!engine::WritePng(run.wr.renderer->LastCapture(), o.screenshot, error)) {
      std::fprintf(stderr, "tirachinas: %s\n", error.c_str());
      return 1;
    }
  }
  if (std::string why = run.recorder.Finish(); !why.empty()) std::fprintf(stderr, "tirachinas: %s\n", why.c_str());
  if (std::string why = run.script.Finish(); !why.empty()) {
    std::fprintf(stderr, "tirachinas: %s\n", why.c_str());
    return 1;
  }
  run.wr.runtime.reset();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  GameRun run;
  run.startup.Mark("main entered (libraries loaded)");
  if (auto code = ParseCommandLine(argc, argv, run)) return *code;
  run.startup.SetOn(run.o.traceStartup);
  // Before SDL starts, so that SIGINT, SIGTERM and SIGHUP come to the frame loop.
  engine::CatchQuitSignals();
  if (auto code = LoadContent(run)) return *code;
  run.startup.Mark("content loaded");
  if (int sig = engine::QuitSignal()) return 128 + sig;
  if (auto code = OpenWindow(run)) return *code;
  run.startup.Mark("window and OpenGL ready");
  OpenFirstScene(run);
  run.startup.Mark("first scene opened");
  int framesRun = 0;
  if (auto code = RunFrames(run, framesRun)) return *code;
  return Finish(run, framesRun);
}
