// The command line of tirachinas-sim (the options are written out in
// Description() and in the README).
#include <cstdio>

#include "cli/command_line.h"
#include "menu/level_manager.h"
#include "runner/match_dump.h"
#include "runner/match_sim.h"
#include "runner/sim_verbs.h"

namespace {

// The verbs' lines come from their table (sim_verbs.h).
std::string Description() {
  return "Runs a match of Tirachinas headless (fixed 1/60 s frames, no window, no sound),\n"
         "or with --scene menu the whole game from its start scene (the menu, then the\n"
         "matches its controls open), and optionally writes its state as JSON at the end.\n"
         "\n"
         "Events file (--events): one event a line, a time on the match clock (seconds\n"
         "of frames since the match scene was loaded, going on while paused), a verb and its arguments, e.g. \"2.8 "
         "restart\" or\n"
         "\"3.1 drag -3 -1\"; '#' starts a comment. Times go in file order. An event runs\n"
         "right after the first frame that brings the match clock to its time; one\n"
         "that drives a pointer waits while that pointer still moves.\n" +
         SimVerbsHelp() +
         "press and slide reach any named control of the scene shown (press N: the level\n"
         "button N of the menu's level grid). A tap that cannot land (hidden, off the\n"
         "screen), an event still waiting for its scene at the end, or restart /\n"
         "next-level with no match shown stops the run with exit 2.\n"
         "\n"
         "Dump (--dump PATH, '-' for standard output): time, nivel, physics, instantiated\n"
         "(scene objects created since the match scene started), pools (each\n"
         "level-object pool: active, x, y, rotation, type), terrain, edgeColliders,\n"
         "honda (position, force, size, radio, isPickable, anchor, pouch, screen),\n"
         "dissolve, score, sumarPuntos, enemies, cartas (cards left, page, bar, slots),\n"
         "camara (x, y, fieldOfView, activador, activador2, activador3), roster (the\n"
         "five slots: type, active, position, velocity, sprite, activableHabilidad,\n"
         "habilidadUsada), cantidadRestantePersonajes, contadorPersonajes, spawnScore,\n"
         "effects (split fragments, scatter objects), sounds (time, list, number,\n"
         "clip), while a match is shown; outcome (juegoEstado, timeScale, panels,\n"
         "controls, stars, coins, texts, experience); ledger (launches, expTemporal,\n"
         "winRoutinesStarted, kills and blocksBroken with their time and launch) while a\n"
         "match is shown; files (the two progress files and the settings); scene (the\n"
         "scene shown); menu (panels, balances, totals, maps, levels, sliders) while the\n"
         "menu is shown. See the README for every field.\n"
         "\n"
         "Exit status: 0 done, 1 content or dump file that cannot be used,\n"
         "2 a wrong option or events file, or an event that cannot run.";
}

}  // namespace

int RunSimCommand(int argc, char** argv) {
  CommandLine cl("tirachinas-sim", Description());
  SimOptions options;
  std::string eventsPath, dumpPath;
  int level = 0;
  cl.Choice("--scene", options.scene, {"menu", "match"},
            "Start at the menu, the whole game, or in the match of --level (default match)");
  cl.Integer("--level", level, 1, 9999, "Level to play, opened past the menu (default 1; not with --scene menu)");
  cl.DataFolder("--data-dir", options.dataDir, "Folder of the player's files (default: the game's persistent folder)");
  cl.Folder("--content", options.contentDir, "Content folder (default: the source tree's content/)");
  cl.Number("--seconds", options.seconds, 0, 86400,
            "Seconds of the match clock to run, from the start scene with --scene menu (default 3)",
            CommandLine::Lower::kExcluded);
  cl.InputFile("--events", eventsPath, "Events file (see above)");
  cl.OutputFile("--dump", dumpPath, "Write the state at the end as JSON to this file", true);
  if (auto code = cl.Parse(argc, argv)) return *code;
  if (options.scene == "menu" && level != 0) {
    std::fprintf(stderr,
                 "tirachinas-sim: --level: opens a match past the menu; a run with --scene menu picks its levels "
                 "in the menu\n");
    return 2;
  }
  if (level != 0) options.level = level;
  if (!eventsPath.empty()) {
    SimEventsResult events = ReadEventsFile(eventsPath);
    if (!events.ok()) {
      std::fprintf(stderr, "tirachinas-sim: %s\n", events.error.c_str());
      return 2;
    }
    options.events = std::move(events.events);
    options.eventsSource = eventsPath;
  }

  std::string error;
  bool badInput = false;
  std::unique_ptr<MatchSim> sim = MatchSim::Open(options, error, &badInput);
  if (!sim) {
    std::fprintf(stderr, "tirachinas-sim: %s\n", error.c_str());
    return badInput ? 2 : 1;
  }
  sim->Run();
  if (!sim->EventError().empty()) {
    std::fprintf(stderr, "tirachinas-sim: %s\n", sim->EventError().c_str());
    return 2;
  }
  if (!dumpPath.empty() && !WriteDump(dumpPath, sim->Dump(), error)) {
    std::fprintf(stderr, "tirachinas-sim: %s\n", error.c_str());
    return 1;
  }
  // A dump verb whose file could not be written, after the end dump is out.
  if (!sim->Events().Error().empty()) {
    std::fprintf(stderr, "tirachinas-sim: %s\n", sim->Events().Error().c_str());
    return 1;
  }
  if (dumpPath != "-")
    std::printf("tirachinas-sim: level %d, %.3f s, %llu scene objects created\n", static_cast<int>(LevelManager::nivel),
                sim->Clock(), static_cast<unsigned long long>(sim->Instantiated()));
  return 0;
}
