// The level at rest: its match run headless with no shot, from the moment
// the physics starts (2.5 s into the match) for a few seconds, must leave
// everything as placed: no block moved, turned, released or broken, no
// enemy dead or moved, no tank gone off, no balloon popped, no candy taken,
// no point scored.
//
// Opens a match (MatchSim), so it runs in a process of its own
// (process_pool.h).
#pragma once

#include <string>

namespace levels {

// Seconds of physics the level must stand.
inline constexpr double kRestSeconds = 8;

// "" or the first thing that did not stay put ("block 3 moved 0.31 from its
// place"). `dataDir` is a folder for the player's files.
std::string CheckAtRest(const std::string& contentDir, int level, const std::string& dataDir);

}  // namespace levels
