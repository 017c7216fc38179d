// The player a soak match starts with, chosen at random and written into
// the match's data folder before the match opens, so that the runner
// (tirachinas-sim --data-dir) starts a replay from the same files:
//   new player  no file: level 1, the four boost cards only;
//   level 14    types 0 to 3 unlocked, 1 to 6 cards of each of types 1 to 3,
//               random character and slingshot levels; gathers experience;
//   level 15    types 0 to 4 unlocked (type 5 stays locked), 1 to 6 cards of
//               types 1 to 5; gathers no experience.
#pragma once

#include <random>
#include <string>

#include "data/datos_manager.h"

struct SoakProfile {
  std::string name;
  bool written = false;  // the new player has no file
  DatosManager record;
};

SoakProfile RandomProfile(std::mt19937_64& rng, int characterTypes);

// Empties `folder` (making it if missing) and writes the profile's files
// into it; "" or the problem.
std::string WriteProfile(const SoakProfile& profile, const std::string& folder);
