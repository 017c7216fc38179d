// The rules of the house: which folder's files may include which folder's
// headers and which libraries. CheckIncludes reads every #include of every
// C++ file under src/, tests/, bench/ and tools/ of a source tree and returns
// each one that breaks a rule; RulesTable prints the rules as the README
// shows them.
//
// A file's folder is its folder under src/ (src/engine/sdl/gl_renderer.cpp is
// in engine/sdl, src/menu/templates/x.h in menu), or tests, bench or tools.
// A quoted include is looked up beside the including file first, then under
// src/; under src/ it must name its folder ("menu/audio_manager.h"). The game
// subsystems are floors in the order data, level, content, flight, objects,
// hud, menu: a header includes only its own floor and the ones below, and a
// source file may also reach the other subsystems, whose managers the game
// calls through their singletons.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

struct Finding {
  std::string file;     // relative to the tree's root
  int line = 0;         // 1-based
  std::string include;  // as written, with its quotes or angle brackets
  std::string rule;     // the rule it breaks
};

std::vector<Finding> CheckIncludes(const std::filesystem::path& root);

// "src/data/contenedor_datos.h:15: #include "level/niveles_so.h": ..."
std::string Describe(const Finding& f);

// The rules as two Markdown tables: the folders, then the libraries.
std::string RulesTable();

}  // namespace layers
