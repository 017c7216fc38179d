// A writable copy of the authored content in a temporary folder named
// "content", for tests that break one thing and load it. The art folder is
// linked, not copied; JSON files are copied so that a case can edit them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "data/content_loader.h"

class ContentCopy {
 public:
  ContentCopy() {
    namespace fs = std::filesystem;
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("tirachinas_content_" + std::to_string(rd()));
    dir_ = root_ / "content";
    fs::create_directories(dir_ / "levels");
    const fs::path source = TIRACHINAS_CONTENT_DIR;
    for (const auto& entry : fs::directory_iterator(source))
      if (entry.path().extension() == ".json") fs::copy_file(entry.path(), dir_ / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(source / "levels"))
      fs::copy_file(entry.path(), dir_ / "levels" / entry.path().filename());
    fs::create_directory_symlink(source / "art", dir_ / "art");
  }
  ~ContentCopy() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  ContentCopy(const ContentCopy&) = delete;
  ContentCopy& operator=(const ContentCopy&) = delete;

  std::string Dir() const { return dir_.string(); }
  std::filesystem::path Path(const std::string& file) const { return dir_ / file; }

  nlohmann::json Read(const std::string& file) const {
    std::ifstream in(Path(file));
    return nlohmann::json::parse(in);
  }
  void Write(const std::string& file, const nlohmann::json& value) const {
    WriteRaw(file, value.dump(1));
  }
  void WriteRaw(const std::string& file, const std::string& text) const {
    std::ofstream out(Path(file), std::ios::trunc);
    out << text;
  }
  // Applies an RFC 6902 patch to one file.
  void Patch(const std::string& file, const nlohmann::json& patch) const {
    Write(file, Read(file).patch(patch));
  }

  ContentResult Load() {
    assets_.Clear();
    return LoadContent(Dir(), assets_);
  }
  AssetRegistry& Assets() { return assets_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path dir_;
  AssetRegistry assets_;
};
