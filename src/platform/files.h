// Files in the application's private storage folder.
//
// PersistentDataPath() is the folder where the game keeps the player's files.
// By default it is $XDG_DATA_HOME/Tirachinas/tirachinas (or
// ~/.local/share/Tirachinas/tirachinas when XDG_DATA_HOME is unset or not an
// absolute path); the windowed backend sets it from the platform, and every
// executable's --data-dir option sets it too. It is returned without a
// trailing slash, so callers append "/name".
//
// First use of the folder, in this order: the folder and its missing parents
// are created; temporary files that our writers left behind are removed
// (only names of our own pattern whose writer is gone or that are over an
// hour old); a file is created and removed to learn whether the folder can
// be written. PersistentDataStatus() gives the outcome.
//
// Every operation reports failure as a value carrying one message that names
// the file and the problem; nothing throws.
//
// A read opens the file without waiting (a named pipe in a file's place
// cannot hold it up), then checks what stands there before it reads a byte:
// a folder, a pipe, a device or anything else but a regular file is refused,
// and so is a file larger than the read's cap (a sparse file of gigabytes is
// never read). Each kind of file has its cap, named where it is read; the
// default fits any file the game reads. Writes replace a file atomically:
// each write makes its own temporary file beside the target,
// "<target>.<pid>.<16 hex digits>.tmp", created exclusively, flushed to the
// disk and then renamed over the target, and the folder is flushed after the
// rename. So a reader sees either an old file whole or a new one whole, never
// a part of either or an empty file; of writers racing on one file (two
// copies of the game, the save tool beside the game) the last to rename wins
// and none fails for the others.
//
// The folder setting is process-wide state meant for the main thread; the
// reads and writes themselves may run on any thread and in any process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The outcome of an operation that returns no data.
struct FileStatus {
  std::string error;    // empty on success
  int errorNumber = 0;  // the system's errno of a failure, 0 when it has none
  bool Ok() const { return error.empty(); }
  explicit operator bool() const { return Ok(); }
};

// The outcome of a read: the data, or an error. `missing` tells a file that
// does not exist (often a normal case, such as a first start) from one that
// exists and cannot be read.
template <class T>
struct FileContent {
  T data{};
  std::string error;  // empty on success
  bool missing = false;
  int errorNumber = 0;  // the errno of a failed open or read; 0 for a refused kind or size
  bool Ok() const { return error.empty(); }
  explicit operator bool() const { return Ok(); }
};

// How one of the player's files is being saved, for telling the player.
struct SavingState {
  bool failing = false;    // the last write failed, or the file cannot be written at all
  bool leftAlone = false;  // it exists and could be neither read nor moved aside: never written over
  int errorNumber = 0;     // the errno of the last failure, 0 when it has none
};

namespace Files {

const std::string& PersistentDataPath();
// Sets the folder (trailing slashes are dropped); its first use comes again.
// An empty string goes back to the default, worked out again at next use.
void SetPersistentDataPath(std::string_view folder);
// Whether files can be written in the folder: an error naming the folder and
// the system's reason ("...: cannot create the folder in /x: Permission
// denied", "...: /x is not a folder", "...: cannot write in the folder:
// Read-only file system") when they cannot. Found at the folder's first use.
FileStatus PersistentDataStatus();

bool Exists(const std::string& path);
// Creates the folder and any missing parents; an existing folder is success.
// An error names the folder and where and why the making stopped.
FileStatus CreateDirectory(const std::string& path);

// Removes the temporary files of our writers in `folder` whose writer process
// is gone or that are older than an hour; nothing else is touched. Returns
// how many were removed. The folder's first use does this by itself.
int RemoveStaleTemporaryFiles(const std::string& folder);

// The cap of a read that names none: 64 MiB.
inline constexpr std::size_t kDefaultReadCap = std::size_t{64} << 20;

FileContent<std::string> ReadAllText(const std::string& path, std::size_t maxBytes = kDefaultReadCap);
FileContent<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path, std::size_t maxBytes = kDefaultReadCap);
FileStatus WriteAllText(const std::string& path, std::string_view text);
FileStatus WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Renames a file; the target must not exist (an existing target is an error,
// so nothing is ever overwritten by a move).
FileStatus Move(const std::string& from, const std::string& to);

// Moves a file that cannot be used out of the way of the next save, beside
// itself as "<name>.refused-<UTC time>" (20270103T142501Z; "-2", "-3"...
// added when that name is taken): whatever stands there, a folder or a pipe
// too, is kept as it was. The new name, or an error when it cannot be moved.
FileContent<std::string> SetAside(const std::string& path);

// Called after every write or move that has put a file in place, with the
// file's path, on the writer's thread: the web build writes the browser's
// storage back from it. An empty function removes the hook.
void SetWrittenHook(std::function<void(const std::string& path)> hook);

// Test hook: called during every write after the temporary file has been
// written and flushed and before it is renamed over the target. Returning
// false stops the write there, as if the process had died at that moment
// (the temporary file stays behind; the write reports an error). An empty
// function removes the hook.
void SetBeforeRenameHookForTesting(std::function<bool(const std::string& tempPath)> hook);

// Test hook for a file system that refuses: called with the path of every
// file or folder about to be created (temporary files, the folder check,
// folders, the new name of a move). A non-zero return is taken as the errno of a failed creation
// (EROFS, EACCES, ENOSPC...), which a test cannot otherwise cause when it
// runs as root. An empty function removes the hook.
void SetCreateFaultForTesting(std::function<int(const std::string& path)> hook);

}  // namespace Files
