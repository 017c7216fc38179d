// A small store of float settings by key, kept across runs.
//
// The values live in "settings.json" in the private data folder
// (Files::PersistentDataPath(), platform/files.h), read at the first use and
// written at once, whole and atomically, by every change of a value, so a
// crash never leaves the file half written and no value is lost on a later
// crash. A key never set reads 0. A file that cannot be used (it cannot be
// read, is not a file, is over 64 KiB, is not a JSON object of numbers) is
// moved aside like every refused player's file (Files::SetAside:
// "settings.json.refused-<UTC time>") with one warning on stderr naming it
// and the problem; the store starts empty. One that cannot be moved is left
// alone and never written over (Saving() says so).
//
// Main thread only. Changing the data folder makes the next use read the
// store of the new folder.
#pragma once

#include <string_view>

#include "platform/files.h"

namespace Settings {
float GetFloat(std::string_view key);
// Non-finite values are refused (the stored value stays).
void SetFloat(std::string_view key, float value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
// How the file is being saved: whether the last write failed, and why.
SavingState Saving();
}  // namespace Settings
