#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/storage/folders.h"
#include "engine/storage/temp_files.h"

namespace {

using engine::storage::FolderOf;

std::function<bool(const std::string&)>& BeforeRename() {
  static std::function<bool(const std::string&)> hook;
  return hook;
}

std::function<void(const std::string&)>& Written() {
  static std::function<void(const std::string&)> hook;
  return hook;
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

// What stands at a path that is not a regular file, for messages.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

// Steps, in this order: the file is opened without blocking (a pipe would
// otherwise wait for a writer), its kind and size are checked, and only
// then is it read, at most `maxBytes` and one more to see a file that grew
// past its cap while it was read.
template <class Bytes>
FileContent<Bytes> ReadWhole(const std::string& path, std::size_t maxBytes) {
  FileContent<Bytes> out;
  Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
  if (file.fd < 0) {
    // ENOTDIR: a file stands where a folder of the path should be, so this
    // file does not exist either.
    out.missing = errno == ENOENT || errno == ENOTDIR;
    out.errorNumber = out.missing ? 0 : errno;
    out.error = out.missing ? path + ": file not found" : Problem(path, "cannot open", errno);
    return out;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    out.errorNumber = errno;
    out.error = Problem(path, "cannot read", errno);
    return out;
  }
  if (!S_ISREG(info.st_mode)) {
    out.error = path + ": is " + KindOf(info.st_mode) + ", not a file";
    return out;
  }
  auto tooLarge = [&](const std::string& size) {
    out.data.clear();
    out.error = path + ": is " + size + " bytes long, more than the " + std::to_string(maxBytes) +
                " such a file may hold";
    return out;
  };
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge(std::to_string(info.st_size));
  out.data.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const std::size_t room = maxBytes + 1 - out.data.size();
    ssize_t got = ::read(file.fd, buffer, std::min(sizeof buffer, room));
    if (got < 0) {
      if (errno == EINTR) continue;
      out.errorNumber = errno;
      out.error = Problem(path, "cannot read", errno);
      out.data.clear();
      return out;
    }
    if (got == 0) break;
    out.data.insert(out.data.end(), buffer, buffer + got);
    if (out.data.size() > maxBytes) return tooLarge("over " + std::to_string(maxBytes));
  }
  return out;
}

// Steps, in this order: a temporary file of this write alone is made beside
// the target, written, flushed to the disk and closed; it is renamed over the
// target; the folder is flushed so that the rename itself survives a power
// cut. Any failure before the rename removes the temporary file.
FileStatus WriteAtomically(const std::string& path, const char* data, std::size_t size) {
  engine::storage::TempFile temp = engine::storage::CreateTempFile(path);
  if (temp.fd < 0) return {path + ": " + engine::storage::TempFileProblem(FolderOf(path), temp.error), temp.error};
  Fd file{temp.fd};
  auto fail = [&](const char* what) {
    FileStatus status{Problem(path, what, errno), errno};
    if (file.fd >= 0) ::close(file.Release());
    ::unlink(temp.path.c_str());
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

  if (BeforeRename() && !BeforeRename()(temp.path)) return {path + ": write interrupted before the rename"};

  if (::rename(temp.path.c_str(), path.c_str()) != 0) return fail("cannot replace the file");
  Fd folder{::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (folder.fd >= 0) ::fsync(folder.fd);
  if (Written()) Written()(path);
  return {};
}

}  // namespace

namespace Files {

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

FileContent<std::string> ReadAllText(const std::string& path, std::size_t maxBytes) {
  return ReadWhole<std::string>(path, maxBytes);
}

FileContent<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path, std::size_t maxBytes) {
  return ReadWhole<std::vector<std::uint8_t>>(path, maxBytes);
}

FileStatus WriteAllText(const std::string& path, std::string_view text) {
  return WriteAtomically(path, text.data(), text.size());
}

FileStatus WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  return WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

FileStatus Move(const std::string& from, const std::string& to) {
  if (int fault = engine::storage::CreateFault(to))
    return {Problem(from, ("cannot move to " + to).c_str(), fault), fault};
  // link + unlink refuses an existing target, which rename would replace.
  // A browser's file systems have no hard links (EMLINK).
  if (::link(from.c_str(), to.c_str()) != 0) {
    if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EMLINK)
      return {Problem(from, ("cannot move to " + to).c_str(), errno), errno};
    if (Exists(to)) return {from + ": cannot move to " + to + ": the target exists", EEXIST};
    if (::rename(from.c_str(), to.c_str()) != 0) return {Problem(from, ("cannot move to " + to).c_str(), errno), errno};
    if (Written()) Written()(to);
    return {};
  }
  if (::unlink(from.c_str()) != 0) return {Problem(from, "moved copy made, cannot remove the original", errno), errno};
  if (Written()) Written()(to);
  return {};
}

void SetWrittenHook(std::function<void(const std::string& path)> hook) { Written() = std::move(hook); }

FileContent<std::string> SetAside(const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  const std::string base = path + ".refused-" + stamp;

  // Move refuses an existing target, so a taken name is tried again with a
  // counter rather than overwritten.
  FileContent<std::string> out;
  std::string target = base;
  FileStatus moved = Move(path, target);
  for (int n = 2; !moved && moved.errorNumber == EEXIST && n < 1000; ++n) {
    target = base + "-" + std::to_string(n);
    moved = Move(path, target);
  }
  if (!moved) {
    out.error = moved.error;
    out.errorNumber = moved.errorNumber;
    return out;
  }
  out.data = target;
  return out;
}

void SetBeforeRenameHookForTesting(std::function<bool(const std::string& tempPath)> hook) {
  BeforeRename() = std::move(hook);
}

}  // namespace Files
