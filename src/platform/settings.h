// A small store of float settings by key, kept across runs.
//
// The values live in "settings.json" in the private data folder
// (Files::PersistentDataPath(), platform/files.h), read at the first use and
// written at once, whole and atomically, by every change of a value, so a
// crash never leaves the file half written and no value is lost on a later
// crash. A key never set reads 0. A file that cannot be read is set aside
// (renamed "settings.json.damaged-<time>") with one message on stderr
// naming it and the problem; the store starts empty and the damaged file is
// never overwritten.
//
// Main thread only. Changing the data folder makes the next use read the
// store of the new folder.
#pragma once

#include <string_view>

namespace Settings {
float GetFloat(std::string_view key);
// Non-finite values are refused (the stored value stays).
void SetFloat(std::string_view key, float value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
}  // namespace Settings
