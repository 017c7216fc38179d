#include "data/refused_file.h"

#include <cstdio>
#include <ctime>

#include "platform/files.h"

std::string RefusedFile::Keep(const std::string& path, const std::string& reason) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  std::string base = path + ".refused-" + stamp;

  // Move refuses an existing target, so a taken name is tried again with a
  // counter rather than overwritten.
  std::string target = base;
  FileStatus moved = Files::Move(path, target);
  for (int n = 2; !moved && Files::Exists(target) && n < 1000; ++n) {
    target = base + "-" + std::to_string(n);
    moved = Files::Move(path, target);
  }
  if (!moved) {
    std::fprintf(stderr, "warning: %s: %s; it could not be kept aside (%s)\n", path.c_str(), reason.c_str(),
                 moved.error.c_str());
    return {};
  }
  std::fprintf(stderr, "warning: %s: %s; the file was kept as %s\n", path.c_str(), reason.c_str(), target.c_str());
  return target;
}
