// The command line of tirachinas-sim (the options are written out in
// kDescription and in the README).
#include <cstdio>
#include <fstream>
#include <iostream>

#include "command_line.h"
#include "match_sim.h"
#include "menu/level_manager.h"

namespace {

const char* const kDescription =
    "Runs a match of Tirachinas headless (fixed 1/60 s frames, no window, no sound)\n"
    "and optionally writes its state as JSON at the end.\n"
    "\n"
    "Events file (--events): one event a line, a time in game seconds since the\n"
    "match scene was loaded and a verb, e.g. \"2.8 restart\" or \"4 next-level\";\n"
    "'#' starts a comment. Times go in file order. An event runs right after the\n"
    "first frame that brings the match clock to its time.\n"
    "  restart     tween sweep, every timed routine stopped, attempt reset\n"
    "  next-level  terrain out and in, level number raised, level rebuilt\n"
    "  pick T      tap the card of character type T (0-5); the other page's card\n"
    "              after a tap on the page control\n"
    "  press NAME  tap the centre of the interface element called NAME\n"
    "  wheel D     turn the scroll wheel D notches (positive zooms in)\n"
    "  pinch D0 D1 two fingers around the screen's centre, D0 to D1 pixels apart\n"
    "A tap that cannot land (hidden, off the screen) stops the run with exit 2.\n"
    "\n"
    "Dump (--dump PATH, '-' for standard output): time, nivel, physics (\"fixed\" or\n"
    "\"script\"), instantiated (scene objects created since the match scene\n"
    "started), pools (each level-object pool: active, x, y, rotation, type),\n"
    "terrain (active, y), edgeColliders (active, points), honda (x, y), dissolve,\n"
    "score, sumarPuntos, enemies, cartas (cards left, page, bar, slots), camara\n"
    "(x, y, fieldOfView, activador, activador2, activador3). See the README for\n"
    "every field.\n"
    "\n"
    "Exit status: 0 done, 1 content or dump file that cannot be used,\n"
    "2 a wrong option or events file.";

bool WriteDump(const std::string& path, const std::string& text, std::string& error) {
  if (path == "-") {
    std::cout << text << '\n';
    return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text << '\n';
  out.flush();
  if (!out) {
    error = path + ": the dump cannot be written";
    return false;
  }
  return true;
}

}  // namespace

int RunSimCommand(int argc, char** argv) {
  CommandLine cl("tirachinas-sim", kDescription);
  SimOptions options;
  std::string eventsPath, dumpPath;
  cl.Integer("--level", options.level, 1, 9999, "Level to play (default 1)");
  cl.DataFolder("--data-dir", options.dataDir, "Folder of the player's files (default: the game's persistent folder)");
  cl.Folder("--content", options.contentDir, "Content folder (default: the build's content/)");
  cl.Number("--seconds", options.seconds, 0, 86400, "Game seconds to run from the match's start (default 3)",
            CommandLine::Lower::kExcluded);
  cl.InputFile("--events", eventsPath, "Events file (see above)");
  cl.OutputFile("--dump", dumpPath, "Write the state at the end as JSON to this file", true);
  if (auto code = cl.Parse(argc, argv)) return *code;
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
  if (!dumpPath.empty() && !WriteDump(dumpPath, sim->Dump().dump(1), error)) {
    std::fprintf(stderr, "tirachinas-sim: %s\n", error.c_str());
    return 1;
  }
  if (dumpPath != "-")
    std::printf("tirachinas-sim: level %d, %.3f s, %llu scene objects created\n", static_cast<int>(LevelManager::nivel),
                sim->Clock(), static_cast<unsigned long long>(sim->Instantiated()));
  return 0;
}
