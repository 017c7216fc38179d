// A copy of the game's content with the test levels of
// tests/data/match/levels in place of the game's (the candy total set to
// theirs), and a fresh folder for the player's files; both go with it.
#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "content_copy.h"
#include "temp_folder.h"

class MatchTestFolder {
 public:
  MatchTestFolder() {
    namespace fs = std::filesystem;
    root_ = folder_.FsPath();
    content_ = root_ / "content";
    CopyAuthoredContent(content_, false);
    fs::create_directories(root_ / "data");
    int candies = 0;
    for (const auto& e : fs::directory_iterator(fs::path(TIRACHINAS_TEST_DATA_DIR) / "match" / "levels")) {
      fs::copy_file(e.path(), content_ / "levels" / e.path().filename());
      std::ifstream in(e.path());
      candies += static_cast<int>(nlohmann::json::parse(in)["posicionesObjectosExtras"].size());
    }
    std::ifstream in(content_ / "contenedor_datos.json");
    nlohmann::json catalogue = nlohmann::json::parse(in);
    catalogue["cantidaCaramelosTotal"] = candies;
    std::ofstream(content_ / "contenedor_datos.json", std::ios::trunc) << catalogue.dump(1);
  }
  MatchTestFolder(const MatchTestFolder&) = delete;
  MatchTestFolder& operator=(const MatchTestFolder&) = delete;

  std::string Content() const { return content_.string(); }
  std::string ContentFile(const std::string& name) const { return (content_ / name).string(); }
  std::string Data() const { return (root_ / "data").string(); }
  std::string Path(const std::string& name) const { return (root_ / name).string(); }

 private:
  TempFolder folder_;
  std::filesystem::path root_, content_;
};
