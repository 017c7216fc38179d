// The web game: the whole game in the page's canvas (web/page), from its
// start scene, as tirachinas is on the desktop. The browser runs the frames,
// one each animation frame (emscripten_set_main_loop_arg); main returns to
// the page once the first scene is open.
//
// Options come from the page's query string (web/page/shell.js turns
// ?level=3&frames=120 into --level 3 --frames 120). The content is the
// package preloaded at /content; the player's files are in /data, which the
// page keeps in the browser's storage and writes back after each save.
//
// What the page and its scripts can read, on `Module`: tirachinasScene (the
// scene shown, set as each scene is shown), tirachinasFrame (frames run),
// tirachinasDone (true once a counted run has run its frames; its last
// picture stays). A script may set tirachinasHold to a count of frames: the
// game stops once it has run that many, until the count is raised or
// deleted. For scripts that play the page as a player would, through
// Module.ccall: tirachinas_dump() returns the dump of tirachinas-sim
// (runner/match_dump.h) of the moment as JSON text; tirachinas_pick_point(T),
// tirachinas_press_point(NAME) and tirachinas_world_point(X, Y) return "X Y",
// the screen point (pixels of the canvas from its bottom-left) where a tap
// picks the card of type T, presses the element called NAME, or touches the
// world point (X, Y) through the game camera, or the reason there is none.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "cli/command_line.h"
#include "engine/scene/runtime.h"
#include "engine/sdl/windowed_runtime.h"
#include "platform/camera.h"
#include "runner/match_dump.h"
#include "runner/open_match.h"
#include "runner/sim_verbs.h"
#include "scenes/game_setup.h"

namespace {

struct WebGame {
  int frames = 0, level = 0;
  std::string contentDir = "/content", dataDir = "/data";
  std::unique_ptr<LoadedGame> game;
  engine::WindowedRuntime wr;  // made last, so that it goes first: the scenes point into the game
  int framesRun = 0;
  std::string shown;
  double matchStart = 0;  // the unscaled time the match scene was last shown at
};

WebGame* web = nullptr;

void Frame(void* arg) {
  WebGame& w = *static_cast<WebGame*>(arg);
  if (w.frames > 0 && w.framesRun >= w.frames) {
    emscripten_cancel_main_loop();
    EM_ASM(Module.tirachinasDone = true;);
    return;
  }
  // A script may hold the game before a frame (Module.tirachinasHold, the
  // count of frames to have run), to touch what then stands still: the
  // touches wait in SDL's queue for the next frame run.
  const int hold = EM_ASM_INT({ return typeof Module.tirachinasHold == 'number' ? Module.tirachinasHold : -1; });
  if (hold >= 0 && w.framesRun >= hold) return;
  engine::Runtime& rt = *w.wr.runtime;
  rt.RunFrame();
  ++w.framesRun;
  if (const std::string& name = SceneManager::ActiveScene().Name(); name != w.shown) {
    w.shown = name;
    if (name == "Partida") w.matchStart = rt.Time().unscaledTime;
    EM_ASM({ Module.tirachinasScene = UTF8ToString($0); }, name.c_str());
  }
  EM_ASM(
      {
        Module.tirachinasFrame = $0;
        if ($0 == 1 && Module.tirachinasStarted) Module.tirachinasStarted();
      },
      w.framesRun);
}

}  // namespace

static const char* PointText(const std::string& why, Vec2 at) {
  static std::string text;
  text = why.empty() ? std::to_string(at.x) + " " + std::to_string(at.y) : why;
  return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* tirachinas_pick_point(int tipo) {
  Vec2 at{};
  std::string why = PickWouldLand(tipo, &at);
  return PointText(why, at);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* tirachinas_press_point(const char* name) {
  Vec2 at{};
  std::string why = PressWouldLand(name, &at);
  return PointText(why, at);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* tirachinas_world_point(float x, float y) {
  const Camera* camera = Camera::Main();
  if (!camera) return PointText("no game camera", {});
  const Vec3 s = camera->WorldToScreenPoint({x, y, 0});
  return PointText("", {s.x, s.y});
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* tirachinas_dump() {
  static std::string text;
  if (!web || !web->wr.runtime) return "";
  text = MatchDump({*web->game, *web->wr.runtime, web->matchStart}).dump();
  return text.c_str();
}

int main(int argc, char** argv) {
  web = new WebGame;  // lives as long as the page: the browser runs the frames after main returns
  WebGame& w = *web;
  CommandLine cl("tirachinas", "Tirachinas: a slingshot physics game, in a web page.");
  cl.Integer("--level", w.level, 1, 9999, "Open the match of this level directly, past the menu (for testers)");
  cl.Integer("--frames", w.frames, 0, 100000000,
             "Stop after this many frames of 1/60 s of game time each, keeping the last picture (0: play on the "
             "clock)");
  bool fixed = false;
  cl.Flag("--fixed", fixed, "Step every frame a fixed 1/60 s of game time, without stopping (for scripts)");
  if (auto code = cl.Parse(argc, argv)) return *code;

  GameResult loaded = LoadGame(w.contentDir);
  if (!loaded.ok()) {
    std::fprintf(stderr, "tirachinas: %s\n", loaded.error.c_str());
    return 1;
  }
  w.game = std::move(loaded.game);
  if (w.level > w.game->LevelCount()) {
    const std::string takes = "a level of the content, from 1 to " + std::to_string(w.game->LevelCount());
    std::fprintf(stderr, "tirachinas: %s\n", CommandLine::Refusal("--level", takes, std::to_string(w.level)).c_str());
    return 2;
  }

  engine::WindowedOptions options;
  options.dataDir = w.dataDir;
  options.contentDir = w.contentDir;
  if (w.frames > 0 || fixed) options.fixedFrameTime = 1.f / 60.f;
  std::string error;
  w.wr = engine::MakeWindowedRuntime(options, error);
  if (!w.wr.runtime) {
    std::fprintf(stderr, "tirachinas: %s\n", error.c_str());
    return 1;
  }
  RegisterScenes(*w.game);
  if (w.level > 0)
    OpenMatch(*w.wr.runtime, w.level);
  else
    OpenGame(*w.wr.runtime);
  emscripten_set_main_loop_arg(Frame, &w, 0, false);
  return 0;
}
