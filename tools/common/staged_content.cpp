#include "staged_content.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace tools {

StagedContent::StagedContent(const std::string& source, bool withLevels) : owner_(getpid()) {
  std::string pattern = (fs::temp_directory_path() / "tirachinas-tool-XXXXXX").string();
  // mkdtemp replaces the X's inside the string itself, so afterwards pattern holds the folder's
  // real name.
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
  // The target is made absolute because a relative link would be looked up from the folder that
  // holds the link.
  if (!ec) fs::create_directory_symlink(fs::absolute(fs::path(source) / "art"), Content() + "/art", ec);
  if (ec) throw std::runtime_error(source + ": cannot copy the content to " + root_ + ": " + ec.message());
}

StagedContent::~StagedContent() {
  if (getpid() != owner_) return;
  std::error_code ec;
  // Removes the art link itself without following it, so the source's art stays.
  fs::remove_all(root_, ec);
}

namespace {

// The content catalogue, as the content loader caps it.
constexpr std::size_t kCatalogueMaxBytes = std::size_t{8} << 20;

std::string ReadText(const std::string& file) {
  FileContent<std::string> text = Files::ReadAllText(file, kCatalogueMaxBytes);
  if (!text) throw std::runtime_error(text.missing ? file + ": cannot be read" : text.error);
  return text.data;
}

void WriteIfChanged(const std::string& file, const std::string& before, const std::string& after) {
  // An unchanged file is not opened for writing, which also keeps its modification time.
  if (after == before) return;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!(out << after)) throw std::runtime_error(file + ": cannot be written");
}

}  // namespace

void WriteCandyTotal(const std::string& catalogueFile, int total) {
  static const std::regex kField(R"("cantidaCaramelosTotal":\s*-?\d+)");
  const std::string before = ReadText(catalogueFile);
  if (!std::regex_search(before, kField)) throw std::runtime_error(catalogueFile + ": has no cantidaCaramelosTotal");
  // Changes the first match and leaves later ones as they are.
  WriteIfChanged(catalogueFile, before,
                 std::regex_replace(before, kField, "\"cantidaCaramelosTotal\": " + std::to_string(total),
                                    std::regex_constants::format_first_only));
}

bool WriteMapRequirements(const std::string& levelSelectFile, const std::vector<int>& stars) {
  if (!fs::exists(levelSelectFile)) return false;
  static const std::regex kField(R"("requisitoStarts":\s*-?\d+)");
  const std::string before = ReadText(levelSelectFile);
  std::string after;
  std::size_t map = 0;
  auto from = before.cbegin();
  for (std::sregex_iterator i(before.begin(), before.end(), kField), end; i != end && map < stars.size(); ++i, ++map) {
    // Copies the text between the last match and this one, then the new field. With stars {0, 20},
    // the first two fields become 0 and 20, and a third would be carried over untouched by the
    // final append.
    after.append(from, before.cbegin() + i->position());
    after += "\"requisitoStarts\": " + std::to_string(stars[map]);
    from = before.cbegin() + i->position() + i->length();
  }
  // Checked before anything is written, so a file with too few maps is left as it was.
  if (map < stars.size())
    throw std::runtime_error(levelSelectFile + ": holds " + std::to_string(map) + " maps' requisitoStarts, the book " +
                             std::to_string(stars.size()));
  after.append(from, before.cend());
  WriteIfChanged(levelSelectFile, before, after);
  return true;
}

}  // namespace tools
