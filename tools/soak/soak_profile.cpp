#include "soak_profile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "data/progress_file.h"

namespace {

int Between(std::mt19937_64& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

SoakProfile Veteran(std::mt19937_64& rng, int level, int lastType, int characterTypes) {
  SoakProfile p;
  p.name = "a player of level " + std::to_string(level);
  p.written = true;
  DatosManager& r = p.record;
  r.nivel = level;
  r.nivelHonda = Between(rng, 1, 4);
  for (int& n : r.nivelPersonaje) n = Between(rng, 1, 4);
  for (int t = 1; t <= lastType && t < characterTypes; ++t)
    r.cantidadCartas[static_cast<std::size_t>(t)] = Between(rng, 1, 6);
  return p;
}

}  // namespace

SoakProfile RandomProfile(std::mt19937_64& rng, int characterTypes) {
  switch (Between(rng, 0, 2)) {
    case 0: return {"a new player", false, {}};
    case 1: return Veteran(rng, 14, 3, characterTypes);
    default: return Veteran(rng, 15, 5, characterTypes);
  }
}

std::string WriteProfile(const SoakProfile& profile, const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::remove_all(folder, ec);
  // A false return with ec clear means the folder already exists, which is no failure.
  if (!fs::create_directories(folder, ec) && ec) return folder + ": cannot make the folder: " + ec.message();
  if (!profile.written) return "";
  // Written plainly rather than through the game's safe save, which flushes
  // to the disk: the folder is scratch, and a match starts every few seconds.
  const std::vector<std::uint8_t> bytes = ProgressFile::Encode(profile.record);
  const std::string path = folder + "/12122222.json";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so a late write error still shows in the stream's state
  // tested below.
  out.close();
  return out ? "" : path + ": cannot write the player's progress";
}
