#include "engine/storage/temp_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <mutex>

#include "platform/files.h"

namespace engine::storage {
namespace {

constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kRandomDigits = 16;
constexpr std::time_t kStaleAfterSeconds = 60 * 60;

std::mutex& HookMutex() {
  static std::mutex m;
  return m;
}

std::function<int(const std::string&)>& Hook() {
  static std::function<int(const std::string&)> hook;
  return hook;
}

std::uint64_t RandomBits() {
  std::uint64_t bits = 0;
  if (::getentropy(&bits, sizeof bits) == 0) return bits;
  // No random source (getentropy failed): the clock and a counter still give
  // a name that O_EXCL makes safe, at worst after a retry.
  static std::atomic<std::uint64_t> counter{0};
  auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return now * 0x9e3779b97f4a7c15ull + counter.fetch_add(1);
}

bool AllDigits(std::string_view s, bool hex) {
  if (s.empty()) return false;
  for (char c : s) {
    bool ok = (c >= '0' && c <= '9') || (hex && c >= 'a' && c <= 'f');
    if (!ok) return false;
  }
  return true;
}

// Whether the process `pid` still runs (a process of another user counts).
bool Alive(long pid) {
  if (pid == static_cast<long>(::getpid())) return true;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

TempFile CreateTempFile(const std::string& target) {
  TempFile out;
  const std::string prefix = target + "." + std::to_string(::getpid()) + ".";
  // A taken name is only a clash of random numbers: try another.
  for (int attempt = 0; attempt < 8; ++attempt) {
    char digits[kRandomDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(RandomBits()));
    out.path = prefix + digits + std::string(kSuffix);
    if (int fault = CreateFault(out.path)) {
      out.error = fault;
      return out;
    }
    out.fd = ::open(out.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out.fd >= 0) return out;
    out.error = errno;
    if (errno != EEXIST) return out;
  }
  return out;
}

long TempFileWriter(std::string_view name) {
  if (name.size() <= kSuffix.size() || !name.ends_with(kSuffix)) return 0;
  name.remove_suffix(kSuffix.size());
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || name.size() - dot - 1 != kRandomDigits || !AllDigits(name.substr(dot + 1), true))
    return 0;
  name = name.substr(0, dot);
  dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return 0;  // no target name before the pid
  std::string_view pid = name.substr(dot + 1);
  if (pid.size() > 9 || !AllDigits(pid, false) || pid[0] == '0') return 0;
  return std::stol(std::string(pid));
}

int CreateFault(const std::string& path) {
  std::lock_guard lock(HookMutex());
  return Hook() ? Hook()(path) : 0;
}

std::string FolderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace engine::storage

namespace Files {

int RemoveStaleTemporaryFiles(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    long pid = engine::storage::TempFileWriter(entry->d_name);
    if (pid == 0) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat info {};
    // lstat: a link of that name is not a file we made.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    bool old = now - info.st_mtime > engine::storage::kStaleAfterSeconds;
    if ((old || !engine::storage::Alive(pid)) && ::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

void SetCreateFaultForTesting(std::function<int(const std::string& path)> hook) {
  std::lock_guard lock(engine::storage::HookMutex());
  engine::storage::Hook() = std::move(hook);
}

}  // namespace Files
