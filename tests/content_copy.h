// A writable copy of the game's authored content, for tests that change it.
#pragma once

#include <filesystem>

// Copies the authored content's JSON files into `dir` (made if missing),
// with its levels when `withLevels`, and links the art folder rather than
// copying it, so that a test can edit any file.
inline void CopyAuthoredContent(const std::filesystem::path& dir, bool withLevels) {
  namespace fs = std::filesystem;
  const fs::path source = TIRACHINAS_CONTENT_DIR;
  fs::create_directories(dir / "levels");
  for (const auto& e : fs::directory_iterator(source))
    if (e.path().extension() == ".json") fs::copy_file(e.path(), dir / e.path().filename());
  if (withLevels)
    for (const auto& e : fs::directory_iterator(source / "levels"))
      fs::copy_file(e.path(), dir / "levels" / e.path().filename());
  fs::create_directory_symlink(source / "art", dir / "art");
}
