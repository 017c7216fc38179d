// The command line of tirachinas-sim (the options are written out in
// kDescription and in the README).
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "command_line.h"
#include "match_dump.h"
#include "match_sim.h"
#include "sim_verbs.h"
#include "menu/level_manager.h"

namespace {

// The verbs' lines come from their table (sim_verbs.h).
std::string Description() {
  return "Runs a match of Tirachinas headless (fixed 1/60 s frames, no window, no sound)\n"
         "and optionally writes its state as JSON at the end.\n"
         "\n"
         "Events file (--events): one event a line, a time in game seconds since the\n"
         "match scene was loaded, a verb and its arguments, e.g. \"2.8 restart\" or\n"
         "\"3.1 drag -3 -1\"; '#' starts a comment. Times go in file order. An event runs\n"
         "right after the first frame that brings the match clock to its time; one\n"
         "that drives the pointer waits while the pointer still moves.\n" +
         SimVerbsHelp() +
         "\n"
         "Dump (--dump PATH, '-' for standard output): time, nivel, physics, instantiated\n"
         "(scene objects created since the match scene started), pools (each\n"
         "level-object pool: active, x, y, rotation, type), terrain, edgeColliders,\n"
         "honda (position, force, size, radio, isPickable, anchor, pouch, screen),\n"
         "dissolve, score, sumarPuntos, enemies, roster (the five slots: type, active,\n"
         "position, velocity, sprite, activableHabilidad, habilidadUsada),\n"
         "cantidadRestantePersonajes, contadorPersonajes, spawnScore, effects (split\n"
         "fragments, scatter objects), sounds (time, list, number, clip). See the README\n"
         "for every field.\n"
         "\n"
         "Exit status: 0 done, 1 content or dump file that cannot be used,\n"
         "2 a wrong option or events file.";
}

}  // namespace

int RunSimCommand(int argc, char** argv) {
  CLI::App app{Description(), "tirachinas-sim"};
  SimOptions options;
  std::string eventsPath, dumpPath;
  app.add_option("--level", options.level, "Level to play, from 1 (default 1)")->check(CLI::Range(1, 9999));
  app.add_option("--data-dir", options.dataDir,
                 "Folder of the player's files (default: the game's persistent folder)");
  app.add_option("--content", options.contentDir, "Content folder (default: the build's content/)")
      ->check(CLI::ExistingDirectory);
  app.add_option("--seconds", options.seconds, "Game seconds to run from the match's start (default 3)");
  app.add_option("--events", eventsPath, "Events file (see above)");
  app.add_option("--dump", dumpPath, "Write the state at the end as JSON to this file ('-': standard output)");
  if (auto code = ParseCommandLine(app, argc, argv)) return *code;
  if (!std::isfinite(options.seconds) || options.seconds <= 0 || options.seconds > 86400) {
    std::fprintf(stderr, "tirachinas-sim: --seconds %g: give a number of seconds above 0 and at most 86400\n",
                 options.seconds);
    return 2;
  }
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
