#include "staged_content.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace tools {

StagedContent::StagedContent(const std::string& source, bool withLevels) : owner_(getpid()) {
  std::string pattern = (fs::temp_directory_path() / "tirachinas-tool-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error(pattern + ": cannot make a temporary folder");
  root_ = pattern;
  std::error_code ec;
  fs::create_directories(Content() + "/levels", ec);
  fs::create_directories(Scratch(), ec);
  for (const auto& e : fs::directory_iterator(source, ec))
    if (e.path().extension() == ".json") fs::copy_file(e.path(), Content() + "/" + e.path().filename().string(), ec);
  if (withLevels)
    for (const auto& e : fs::directory_iterator(fs::path(source) / "levels", ec))
      fs::copy_file(e.path(), Content() + "/levels/" + e.path().filename().string(), ec);
  if (!ec) fs::create_directory_symlink(fs::absolute(fs::path(source) / "art"), Content() + "/art", ec);
  if (ec) throw std::runtime_error(source + ": cannot copy the content to " + root_ + ": " + ec.message());
}

StagedContent::~StagedContent() {
  if (getpid() != owner_) return;
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void WriteCandyTotal(const std::string& catalogueFile, int total) {
  std::ifstream in(catalogueFile, std::ios::binary);
  if (!in) throw std::runtime_error(catalogueFile + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  static const std::regex kField(R"("cantidaCaramelosTotal":\s*-?\d+)");
  const std::string before = text.str();
  if (!std::regex_search(before, kField)) throw std::runtime_error(catalogueFile + ": has no cantidaCaramelosTotal");
  const std::string after =
      std::regex_replace(before, kField, "\"cantidaCaramelosTotal\": " + std::to_string(total),
                         std::regex_constants::format_first_only);
  if (after == before) return;
  std::ofstream out(catalogueFile, std::ios::binary | std::ios::trunc);
  if (!(out << after)) throw std::runtime_error(catalogueFile + ": cannot be written");
}

}  // namespace tools
