#include "data/refused_file.h"

#include <cstdio>

#include "platform/files.h"

std::string RefusedFile::Keep(const std::string& path, const std::string& reason) {
  FileContent<std::string> kept = Files::SetAside(path);
  if (!kept) {
    std::fprintf(stderr,
                 "warning: %s: %s; it could not be kept aside (%s), so it is left as it is and not written over\n",
                 path.c_str(), reason.c_str(), kept.error.c_str());
    return {};
  }
  std::fprintf(stderr, "warning: %s: %s; the file was kept as %s\n", path.c_str(), reason.c_str(), kept.data.c_str());
  return kept.data;
}

std::string RefusedFile::Reason(const std::string& path, const std::string& error) {
  const std::string prefix = path + ": ";
  return error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error;
}
