#include "engine/audio/settings_store.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "platform/files.h"
#include "platform/json_text.h"
#include "platform/settings.h"

namespace engine {

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
  FileContent<std::string> read = Files::ReadAllText(path_, kMaxBytes);
  if (read.missing) return;
  std::string problem;
  if (!read) {
    problem = read.error.rfind(path_ + ": ", 0) == 0 ? read.error.substr(path_.size() + 2) : read.error;
  } else {
    JsonText doc = ParseJsonText(read.data);
    if (!doc.Ok()) {
      problem = doc.Error();
    } else if (!doc.value.is_object()) {
      problem = "not a JSON object";
    } else {
      for (auto& [key, value] : doc.value.items()) {
        if (!value.is_number()) {
          problem = "the value of \"" + key + "\" is not a number";
          break;
        }
        // Every setting is kept as a float.
        if (!std::isfinite(value.get<double>()) || std::fabs(value.get<double>()) > std::numeric_limits<float>::max()) {
          problem = "the value of \"" + key + "\", " + value.dump() + ", is beyond what a setting may hold";
          break;
        }
        values_[key] = value.get<float>();
      }
    }
  }
  if (problem.empty()) return;
  values_.clear();
  // A file we cannot even open in a data folder that cannot be used is
  // hidden by the folder, whose own warning covers it.
  const bool hiddenByFolder = read.errorNumber != 0 && !Files::PersistentDataStatus();
  FileContent<std::string> aside;
  if (!hiddenByFolder) aside = Files::SetAside(path_);
  if (hiddenByFolder || !aside) {
    saving_.failing = saving_.leftAlone = true;
    loadError_ = path_ + ": " + problem +
                 "; it is left as it is and not written over, the settings start from defaults";
  } else {
    loadError_ = path_ + ": " + problem + "; the file was kept as " + aside.data + ", the settings start from defaults";
  }
  if (!hiddenByFolder) std::fprintf(stderr, "warning: %s\n", loadError_.c_str());
}

float SettingsStore::GetFloat(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0.f : it->second;
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool SettingsStore::SetFloat(std::string_view key, float value) {
  // The JSON library writes a non-finite number as null, and on the next start the constructor
  // would then refuse the whole file.
  if (!std::isfinite(value)) return false;
  auto it = values_.find(key);
  // An unchanged value costs no disk write, so a caller may set the same level repeatedly.
  if (it != values_.end() && it->second == value) return true;
  values_[std::string(key)] = value;
  return Save();
}

bool SettingsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return true;
  values_.erase(it);
  return Save();
}

bool SettingsStore::Save() {
  // A file that could not be used nor set aside is never written over.
  if (saving_.leftAlone) return false;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values_) doc[key] = value;
  FileStatus status = Files::WriteAllText(path_, doc.dump());
  saving_.failing = !status;
  saving_.errorNumber = status.errorNumber;
  if (!status) std::fprintf(stderr, "warning: %s\n", status.error.c_str());
  return status.Ok();
}

}  // namespace engine

namespace Settings {
namespace {
engine::SettingsStore& Store() {
  static std::unique_ptr<engine::SettingsStore> store;
  std::string path = Files::PersistentDataPath() + "/settings.json";
  // When the data path changes, the old store is replaced by one read from the new place. A
  // reference from Store must therefore not be kept across such a change.
  if (!store || store->Path() != path) store = std::make_unique<engine::SettingsStore>(path);
  return *store;
}
}  // namespace

float GetFloat(std::string_view key) { return Store().GetFloat(key); }
void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
bool HasKey(std::string_view key) { return Store().HasKey(key); }
SavingState Saving() { return Store().Saving(); }
void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
}  // namespace Settings
