// Keeping a file that could not be used. The file is renamed beside itself
// to "<name>.refused-<UTC time>" (a counter is added if that name is taken),
// so the next save cannot overwrite it and nothing the player had is lost;
// one warning line on stderr names the file, the reason and the new name.
#pragma once

#include <string>

class RefusedFile {
 public:
  // Returns the new name, or "" if the file could not be moved (the warning
  // then says so).
  static std::string Keep(const std::string& path, const std::string& reason);
};
