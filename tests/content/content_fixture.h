// A writable copy of the authored content in a temporary folder named
// "content", for tests that break one thing and load it. The art folder is
// linked, not copied; JSON files are copied so that a case can edit them.
// The levels are the loader tests' own three (tests/data/loader_levels, 6
// candies), so that a case can name a record of a given level whatever the
// game's levels become; the catalogue's candy total is set to theirs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "content/content_loader.h"
#include "content_copy.h"
#include "temp_folder.h"

class ContentCopy {
 public:
  ContentCopy() : dir_(folder_.FsPath() / "content") {
    CopyAuthoredContent(dir_, false);
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(TIRACHINAS_TEST_DATA_DIR) / "loader_levels"))
      std::filesystem::copy_file(e.path(), dir_ / "levels" / e.path().filename());
    Patch("contenedor_datos.json",
          nlohmann::json::parse(R"([{"op":"replace","path":"/cantidaCaramelosTotal","value":6}])"));
  }
  ContentCopy(const ContentCopy&) = delete;
  ContentCopy& operator=(const ContentCopy&) = delete;

  std::string Dir() const { return dir_.string(); }
  std::filesystem::path Path(const std::string& file) const { return dir_ / file; }

  nlohmann::json Read(const std::string& file) const {
    std::ifstream in(Path(file));
    return nlohmann::json::parse(in);
  }
  void Write(const std::string& file, const nlohmann::json& value) const { WriteRaw(file, value.dump(1)); }
  void WriteRaw(const std::string& file, const std::string& text) const {
    std::ofstream out(Path(file), std::ios::trunc);
    out << text;
  }
  // Applies an RFC 6902 patch to one file.
  void Patch(const std::string& file, const nlohmann::json& patch) const { Write(file, Read(file).patch(patch)); }

  ContentResult Load() {
    assets_.Clear();
    return LoadContent(Dir(), assets_);
  }
  AssetRegistry& Assets() { return assets_; }

 private:
  TempFolder folder_;
  std::filesystem::path dir_;
  AssetRegistry assets_;
};
