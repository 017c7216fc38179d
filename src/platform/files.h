// Files in the application's private storage folder.
//
// PersistentDataPath() is the folder where the game keeps the player's files.
// By default it is $XDG_DATA_HOME/Tirachinas/tirachinas (or
// ~/.local/share/Tirachinas/tirachinas when XDG_DATA_HOME is unset or not an
// absolute path); the windowed backend sets it from the platform, and every
// executable's --data-dir option sets it too. It is created on first use and
// is returned without a trailing slash, so callers append "/name".
//
// Every operation reports failure as a value carrying one message that names
// the file and the problem; nothing throws. Writes replace a file atomically:
// the bytes go to a temporary file in the same folder, which is flushed to
// the disk and then renamed over the target, so a reader sees either the old
// file whole or the new one whole, never a part of either.
//
// All of this is synchronous and meant for the main thread; the folder
// setting is process-wide state.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The outcome of an operation that returns no data.
struct FileStatus {
  std::string error;  // empty on success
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
  bool Ok() const { return error.empty(); }
  explicit operator bool() const { return Ok(); }
};

namespace Files {

const std::string& PersistentDataPath();
// Sets the folder (trailing slashes are dropped); it is created on first use.
// An empty string goes back to the default, worked out again at next use.
void SetPersistentDataPath(std::string_view folder);

bool Exists(const std::string& path);
// Creates the folder and any missing parents; an existing folder is success.
FileStatus CreateDirectory(const std::string& path);

FileContent<std::string> ReadAllText(const std::string& path);
FileContent<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path);
FileStatus WriteAllText(const std::string& path, std::string_view text);
FileStatus WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Renames a file; the target must not exist (an existing target is an error,
// so nothing is ever overwritten by a move).
FileStatus Move(const std::string& from, const std::string& to);

// Test hook: called during every write after the temporary file has been
// written and flushed and before it is renamed over the target. Returning
// false stops the write there, as if the process had died at that moment
// (the temporary file stays behind; the write reports an error). An empty
// function removes the hook.
void SetBeforeRenameHookForTesting(std::function<bool(const std::string& tempPath)> hook);

}  // namespace Files
