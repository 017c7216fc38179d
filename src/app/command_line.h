// Command-line parsing shared by the executables: --help prints the usage and
// exits 0; a bad argument prints one line naming it, then the usage, and
// exits 2.
#pragma once

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

// Parses; returns the exit code when the program should stop now.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << app.get_name() << ": " << e.what() << "\n" << app.help();
    return 2;
  }
  return std::nullopt;
}
