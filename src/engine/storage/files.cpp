#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

template <class Bytes>
FileContent<Bytes> ReadWhole(const std::string& path) {
  FileContent<Bytes> out;
  Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) {
    // ENOTDIR: a file stands where a folder of the path should be, so this
    // file does not exist either.
    out.missing = errno == ENOENT || errno == ENOTDIR;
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

// Steps, in this order: a temporary file of this write alone is made beside
// the target, written, flushed to the disk and closed; it is renamed over the
// target; the folder is flushed so that the rename itself survives a power
// cut. Any failure before the rename removes the temporary file.
FileStatus WriteAtomically(const std::string& path, const char* data, std::size_t size) {
  engine::storage::TempFile temp = engine::storage::CreateTempFile(path);
  if (temp.fd < 0) return {path + ": " + engine::storage::TempFileProblem(FolderOf(path), temp.error)};
  Fd file{temp.fd};
  auto fail = [&](const char* what) {
    FileStatus status{Problem(path, what, errno)};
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

FileContent<std::string> ReadAllText(const std::string& path) { return ReadWhole<std::string>(path); }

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
  // A browser's file systems have no hard links (EMLINK).
  if (::link(from.c_str(), to.c_str()) != 0) {
    if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EMLINK)
      return {Problem(from, ("cannot move to " + to).c_str(), errno)};
    if (Exists(to)) return {from + ": cannot move to " + to + ": the target exists"};
    if (::rename(from.c_str(), to.c_str()) != 0) return {Problem(from, ("cannot move to " + to).c_str(), errno)};
    if (Written()) Written()(to);
    return {};
  }
  if (::unlink(from.c_str()) != 0) return {Problem(from, "moved copy made, cannot remove the original", errno)};
  if (Written()) Written()(to);
  return {};
}

void SetWrittenHook(std::function<void(const std::string& path)> hook) { Written() = std::move(hook); }

void SetBeforeRenameHookForTesting(std::function<bool(const std::string& tempPath)> hook) {
  BeforeRename() = std::move(hook);
}

}  // namespace Files
