#include "engine/storage/folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/storage/temp_files.h"
#include "platform/files.h"

namespace engine::storage {
namespace {

struct DataFolder {
  std::string path;
  bool set = false;
  bool used = false;  // its first use has run
  FileStatus status;
};

DataFolder& Data() {
  static DataFolder folder;
  return folder;
}

std::string DefaultFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && home[0] ? home : ".") + "/.local/share";
  }
  return base + "/Tirachinas/tirachinas";
}

std::string StripTrailingSlashes(std::string_view folder) {
  std::string out(folder);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

// The first folder up from `path` that exists (the walk goes on past parts
// that are missing or that we may not look into: the making of the folders
// below then says why), or "" when one up the way cannot be looked at for
// another reason, given in `err`. `notFolder` tells that what exists there
// is a file.
std::string FirstExisting(const std::string& path, bool& notFolder, int& err) {
  std::string at = path;
  for (;;) {
    struct stat info {};
    if (::stat(at.c_str(), &info) == 0) {
      notFolder = !S_ISDIR(info.st_mode);
      return at;
    }
    // ENOTDIR: a file stands somewhere above; walk on up to name it.
    if (errno != ENOENT && errno != ENOTDIR && errno != EACCES) {
      err = errno;
      return {};
    }
    std::string up = FolderOf(at);
    if (up == at) return {};
    at = up;
  }
}

// Learns whether files can be made in the existing `folder` by making one.
FileStatus CheckWritable(const std::string& folder) {
  // A folder we may not look into hides the player's files as well.
  if (::access(folder.c_str(), R_OK | X_OK) != 0)
    return {folder + ": cannot open the folder: " + std::strerror(errno), errno};
  TempFile probe = CreateTempFile(folder + "/.write-check");
  if (probe.fd < 0) return {folder + ": cannot write in the folder: " + std::strerror(probe.error), probe.error};
  ::close(probe.fd);
  ::unlink(probe.path.c_str());
  return {};
}

}  // namespace

std::string TempFileProblem(const std::string& folder, int err) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    // No folder: why it could not be made says more than the system's
    // "No such file or directory" or "Not a directory".
    DataFolder& data = Data();
    if (data.used && !data.status && folder == data.path) return "cannot write: " + data.status.error;
    bool notFolder = false;
    int lookErr = 0;
    std::string existing = FirstExisting(folder, notFolder, lookErr);
    if (notFolder) return "cannot write: " + existing + " is not a folder";
    if (!existing.empty()) return "cannot write: the folder " + folder + " does not exist";
  }
  return std::string("cannot create a temporary file: ") + std::strerror(err);
}

}  // namespace engine::storage

namespace Files {

using engine::storage::Data;
using engine::storage::DataFolder;

const std::string& PersistentDataPath() {
  DataFolder& data = Data();
  if (!data.set) {
    data.path = engine::storage::DefaultFolder();
    data.set = true;
  }
  if (!data.used) {
    // The folder is made first: the sweep and the check work inside it.
    data.used = true;
    data.status = CreateDirectory(data.path);
    if (data.status) {
      RemoveStaleTemporaryFiles(data.path);
      data.status = engine::storage::CheckWritable(data.path);
    }
  }
  return data.path;
}

void SetPersistentDataPath(std::string_view folder) {
  DataFolder& data = Data();
  data.path = engine::storage::StripTrailingSlashes(folder);
  data.set = !folder.empty();
  data.used = false;
  data.status = {};
}

FileStatus PersistentDataStatus() {
  PersistentDataPath();
  return Data().status;
}

FileStatus CreateDirectory(const std::string& path) {
  bool notFolder = false;
  int err = 0;
  std::string existing = engine::storage::FirstExisting(path, notFolder, err);
  if (err != 0) return {path + ": cannot create the folder: " + std::strerror(err), err};
  if (existing.empty()) return {path + ": cannot create the folder: no folder above it can be found", ENOENT};
  if (notFolder) return {path + ": " + (existing == path ? "" : existing + " ") + "is not a folder", ENOTDIR};
  if (existing == path) return {};

  // Make the missing folders from the top down.
  std::vector<std::string> missing;
  for (std::string at = path; at != existing; at = engine::storage::FolderOf(at)) missing.push_back(at);
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    int fault = engine::storage::CreateFault(*it);
    if (fault == 0 && ::mkdir(it->c_str(), 0755) == 0) continue;
    int why = fault ? fault : errno;
    if (why == EEXIST) {
      // Made by another process meanwhile, or there but hidden from us.
      struct stat info {};
      if (::stat(it->c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
      return {path + ": cannot create the folder: " + *it + ": " + std::strerror(errno), errno};
    }
    return {path + ": cannot create the folder in " + engine::storage::FolderOf(*it) + ": " + std::strerror(why), why};
  }
  return {};
}

}  // namespace Files
