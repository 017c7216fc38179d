// A copy of the game's content with the test levels of
// tests/data/match/levels in place of the game's (the candy total set to
// theirs), and a fresh folder for the player's files; both go with it.
#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

class MatchTestFolder {
 public:
  MatchTestFolder() {
    namespace fs = std::filesystem;
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("tirachinas_match_" + std::to_string(rd()));
    content_ = root_ / "content";
    fs::create_directories(content_ / "levels");
    fs::create_directories(root_ / "data");
    const fs::path game = TIRACHINAS_CONTENT_DIR;
    for (const auto& e : fs::directory_iterator(game))
      if (e.path().extension() == ".json") fs::copy_file(e.path(), content_ / e.path().filename());
    fs::create_directory_symlink(game / "art", content_ / "art");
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
  ~MatchTestFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  MatchTestFolder(const MatchTestFolder&) = delete;
  MatchTestFolder& operator=(const MatchTestFolder&) = delete;

  std::string Content() const { return content_.string(); }
  std::string ContentFile(const std::string& name) const { return (content_ / name).string(); }
  std::string Data() const { return (root_ / "data").string(); }
  std::string Path(const std::string& name) const { return (root_ / name).string(); }

 private:
  std::filesystem::path root_, content_;
};
