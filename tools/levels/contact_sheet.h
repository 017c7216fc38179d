// A contact sheet: every level of one map as the match shows it at its
// start (the glide done, the physics running, 3 s into the match), drawn by
// the game's own OpenGL renderer in a hidden window (SDL's offscreen driver
// unless SDL_VIDEODRIVER says otherwise), side by side in one PNG, level
// order row by row.
//
// The levels are drawn in worker processes, one window each
// (process_pool.h), and put together here.
#pragma once

#include <string>

namespace levels {

inline constexpr int kLevelsPerMap = 42;

struct SheetOptions {
  int map = 1;
  std::string out;
  std::string content;
  int tileWidth = 320;  // each level's picture is 16:9
  int columns = 6;
  int jobs = 0;  // worker processes; 0: one per core
};

// False with `error` set when a level cannot be drawn or the file written.
bool DrawContactSheet(const SheetOptions& options, std::string& error);

}  // namespace levels
