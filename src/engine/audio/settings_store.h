// The file behind platform/settings.h: float values by key in a JSON object
// ({"Musica": -20, "Sonidos": 0}), read once and written whole (through
// Files::WriteAllText, which replaces the file atomically) at every change.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace engine {

class SettingsStore {
 public:
  // The largest file read: a real one is a few dozen bytes.
  static constexpr std::size_t kMaxBytes = std::size_t{64} << 10;

  // Reads the file at `path`; a missing file is an empty store. A file that
  // cannot be used is moved aside, or left alone, and reported (see
  // platform/settings.h).
  explicit SettingsStore(std::string path);

  const std::string& Path() const { return path_; }
  // Empty when the file was read (or missing); else the message printed.
  const std::string& LoadError() const { return loadError_; }
  // How the file is being saved.
  SavingState Saving() const { return saving_; }

  float GetFloat(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  // Both write the file at once when a value changes; false when the write
  // failed (the value is kept in memory and written with the next change).
  bool SetFloat(std::string_view key, float value);
  bool DeleteKey(std::string_view key);

 private:
  bool Save();

  std::string path_;
  std::string loadError_;
  SavingState saving_;
  std::map<std::string, float, std::less<>> values_;
};

}  // namespace engine
