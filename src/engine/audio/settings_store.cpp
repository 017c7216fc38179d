#include "engine/audio/settings_store.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/settings.h"

namespace engine {
namespace {

// Renames a damaged file so that the next save cannot overwrite it.
std::string SetAside(const std::string& path) {
  auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  for (int n = 0; n < 100; ++n) {
    std::string aside = path + ".damaged-" + std::to_string(stamp) + (n ? "-" + std::to_string(n) : "");
    if (Files::Exists(aside)) continue;
    if (Files::Move(path, aside)) return aside;
    break;
  }
  return {};
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
  FileContent<std::string> read = Files::ReadAllText(path_);
  if (read.missing) return;
  std::string problem;
  if (!read) {
    problem = read.error;
  } else {
    nlohmann::json doc = nlohmann::json::parse(read.data, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      problem = "not a JSON object";
    } else {
      for (auto& [key, value] : doc.items()) {
        if (!value.is_number() || !std::isfinite(value.get<double>())) {
          problem = "the value of \"" + key + "\" is not a number";
          break;
        }
        values_[key] = value.get<float>();
      }
    }
  }
  if (problem.empty()) return;
  values_.clear();
  std::string aside = SetAside(path_);
  loadError_ = path_ + ": cannot read the settings (" + problem + "); " +
               (aside.empty() ? std::string("the file is left as it is and not written over") : "kept as " + aside) +
               ", starting from defaults";
  std::fprintf(stderr, "settings: %s\n", loadError_.c_str());
}

float SettingsStore::GetFloat(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0.f : it->second;
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool SettingsStore::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) return false;
  auto it = values_.find(key);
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
  // A damaged file that could not be set aside is never written over.
  if (!loadError_.empty() && Files::Exists(path_)) return false;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values_) doc[key] = value;
  FileStatus status = Files::WriteAllText(path_, doc.dump());
  if (!status) std::fprintf(stderr, "settings: %s\n", status.error.c_str());
  return status.Ok();
}

}  // namespace engine

namespace Settings {
namespace {
engine::SettingsStore& Store() {
  static std::unique_ptr<engine::SettingsStore> store;
  std::string path = Files::PersistentDataPath() + "/settings.json";
  if (!store || store->Path() != path) store = std::make_unique<engine::SettingsStore>(path);
  return *store;
}
}  // namespace

float GetFloat(std::string_view key) { return Store().GetFloat(key); }
void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
bool HasKey(std::string_view key) { return Store().HasKey(key); }
void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
}  // namespace Settings
