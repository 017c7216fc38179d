#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

struct State {
  std::string folder;
  bool folderSet = false;
  bool folderCreated = false;
  std::function<bool(const std::string&)> beforeRename;
};

State& Get() {
  static State state;
  return state;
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

std::string Problem(const std::string& path, const char* what, int err) {
  return path + ": " + what + ": " + std::strerror(err);
}

// Closes a descriptor on every path out of a function.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  int Release() {
    int out = fd;
    fd = -1;
    return out;
  }
};

template <class Bytes>
FileContent<Bytes> ReadWhole(const std::string& path) {
  FileContent<Bytes> out;
  Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) {
    out.missing = errno == ENOENT;
    out.error = out.missing ? path + ": file not found" : Problem(path, "cannot open", errno);
    return out;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    out.error = Problem(path, "cannot read", errno);
    return out;
  }
  if (!S_ISREG(info.st_mode)) {
    out.error = path + ": not a regular file";
    return out;
  }
  char buffer[16384];
  for (;;) {
    ssize_t got = ::read(file.fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      out.error = Problem(path, "cannot read", errno);
      out.data.clear();
      return out;
    }
    if (got == 0) break;
    out.data.insert(out.data.end(), buffer, buffer + got);
  }
  return out;
}

// The directory part of a path ("." for a bare file name).
std::string FolderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Writes to "<path>.tmp", flushes it, renames it over the target and then
// flushes the folder so that the rename itself survives a power cut.
FileStatus WriteAtomically(const std::string& path, const char* data, std::size_t size) {
  const std::string temp = path + ".tmp";
  Fd file{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
  if (file.fd < 0) return {Problem(path, "cannot create a temporary file", errno)};
  auto fail = [&](const char* what) {
    FileStatus status{Problem(path, what, errno)};
    if (file.fd >= 0) ::close(file.Release());
    ::unlink(temp.c_str());
    return status;
  };
  std::size_t done = 0;
  while (done < size) {
    ssize_t put = ::write(file.fd, data + done, size - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return fail("cannot write");
    }
    done += static_cast<std::size_t>(put);
  }
  if (::fsync(file.fd) != 0) return fail("cannot flush to disk");
  if (::close(file.Release()) != 0) return fail("cannot close");

  if (Get().beforeRename && !Get().beforeRename(temp))
    return {path + ": write interrupted before the rename"};

  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace the file");
  Fd folder{::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (folder.fd >= 0) ::fsync(folder.fd);
  return {};
}

}  // namespace

namespace Files {

const std::string& PersistentDataPath() {
  State& s = Get();
  if (!s.folderSet) {
    s.folder = DefaultFolder();
    s.folderSet = true;
  }
  if (!s.folderCreated) {
    // A folder that cannot be made is reported by the first write into it,
    // which names the file; there is nothing more useful to do here.
    s.folderCreated = CreateDirectory(s.folder).Ok();
  }
  return s.folder;
}

void SetPersistentDataPath(std::string_view folder) {
  State& s = Get();
  s.folder = StripTrailingSlashes(folder);
  s.folderSet = !folder.empty();
  s.folderCreated = false;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

FileStatus CreateDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) return {path + ": cannot create the folder: " + ec.message()};
  if (!fs::is_directory(path, ec)) return {path + ": exists and is not a folder"};
  return {};
}

FileContent<std::string> ReadAllText(const std::string& path) {
  return ReadWhole<std::string>(path);
}

FileContent<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path) {
  return ReadWhole<std::vector<std::uint8_t>>(path);
}

FileStatus WriteAllText(const std::string& path, std::string_view text) {
  return WriteAtomically(path, text.data(), text.size());
}

FileStatus WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  return WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

FileStatus Move(const std::string& from, const std::string& to) {
  // link + unlink refuses an existing target, which rename would replace.
  if (::link(from.c_str(), to.c_str()) != 0) {
    if (errno != EPERM && errno != EXDEV && errno != ENOTSUP)
      return {Problem(from, ("cannot move to " + to).c_str(), errno)};
    if (Exists(to)) return {from + ": cannot move to " + to + ": the target exists"};
    if (::rename(from.c_str(), to.c_str()) != 0)
      return {Problem(from, ("cannot move to " + to).c_str(), errno)};
    return {};
  }
  if (::unlink(from.c_str()) != 0) return {Problem(from, "moved copy made, cannot remove the original", errno)};
  return {};
}

void SetBeforeRenameHookForTesting(std::function<bool(const std::string& tempPath)> hook) {
  Get().beforeRename = std::move(hook);
}

}  // namespace Files
