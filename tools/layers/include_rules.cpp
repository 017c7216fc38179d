#include "include_rules.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace layers {
namespace {

const std::vector<std::string> kFacilities = {"engine/scene",   "engine/routine", "engine/tween", "engine/physics",
                                              "engine/render",  "engine/ui",      "engine/audio", "engine/input",
                                              "engine/storage", "engine/ads"};
// Every folder of src/, low floors first.
const std::vector<std::string> kSrc = [] {
  std::vector<std::string> all = {"platform"};
  all.insert(all.end(), kFacilities.begin(), kFacilities.end());
  for (const char* f : {"engine/headless", "engine/sdl", "core", "data", "level", "content", "flight", "objects", "hud",
                        "menu", "scenes", "cli", "runner", "app"})
    all.emplace_back(f);
  return all;
}();

// What a rule names in its lists: a folder, or one of these groups.
constexpr const char* kAnyFacility = "engine/<facility>";
constexpr const char* kAllOfSrc = "all of src";
constexpr const char* kAllButApp = "all of src but app";
constexpr const char* kAnything = "anything";

struct FolderRule {
  std::vector<std::string> folders;  // the folders the rule is for
  std::vector<std::string> headers;  // what their headers and sources may include
  std::vector<std::string> sources;  // what their sources may include besides
  std::string why;
};

// The game's subsystem floors up to and including `top`.
std::vector<std::string> GameUpTo(const std::string& top, bool withPlatform = true) {
  std::vector<std::string> out;
  if (withPlatform) out.emplace_back("platform");
  out.emplace_back("core");
  for (const char* f : {"data", "level", "content", "flight", "objects", "hud", "menu", "scenes"}) {
    out.emplace_back(f);
    if (top == f) break;
  }
  return out;
}

const std::vector<FolderRule>& Rules() {
  static const std::vector<FolderRule> rules = [] {
    auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
      a.insert(a.end(), b.begin(), b.end());
      return a;
    };
    const std::string reach = "the managers call each other through their singletons";
    return std::vector<FolderRule>{
        {{"platform"}, {"platform"}, {}, "the interfaces the game sees; the engine implements them"},
        {{kAnyFacility}, {"platform", kAnyFacility}, {}, "the facilities know no backend"},
        {{"engine/headless"}, {"platform", kAnyFacility, "engine/headless"}, {}, "the headless backend"},
        {{"engine/sdl"},
         {"platform", kAnyFacility, "engine/headless", "engine/sdl"},
         {},
         "the windowed backend, on the parts it shares with the headless one"},
        {{"core"}, {"platform", "core"}, {}, "what every subsystem shares"},
        {{"data"}, GameUpTo("data"), {}, "the content catalogue and the progress, under every subsystem"},
        {{"level"}, GameUpTo("level"), {"content", "flight", "objects", "hud", "menu"}, reach},
        {{"content"}, GameUpTo("content"), {}, "the content loader fills data's and level's records"},
        {{"flight"}, GameUpTo("flight"), {"objects", "hud", "menu"}, reach},
        {{"objects"}, GameUpTo("objects"), {"hud", "menu"}, reach},
        {{"hud"}, GameUpTo("hud"), {"menu"}, reach},
        {{"menu"}, GameUpTo("menu"), {}, reach},
        {{"scenes"}, GameUpTo("scenes"), {}, "the scenes and the game's set-up, above every subsystem"},
        {{"cli"}, {"cli"}, {}, "the command line, on CLI11 alone"},
        {{"runner"},
         plus(plus({"platform", kAnyFacility, "engine/headless"}, GameUpTo("scenes", false)), {"cli", "runner"}),
         {},
         "the headless match runner, on the headless backend"},
        {{"app"}, {kAllOfSrc}, {}, "the executables"},
        {{"tools"}, {kAllButApp, "tools"}, {}, "the tools for authors"},
        {{"tests", "bench"}, {kAnything}, {}, "they reach whatever they check or measure"},
    };
  }();
  return rules;
}

struct LibraryRule {
  std::string library;
  std::vector<std::string> prefixes;  // of what the angle brackets hold
  std::vector<std::string> folders;   // who may include it
};

const std::vector<LibraryRule>& Libraries() {
  static const std::vector<LibraryRule> libraries = {
      {"SDL2", {"SDL.h", "SDL_"}, {"engine/sdl", "tests", "bench", "tools"}},
      {"OpenGL", {"GL/", "EGL/", "GLES"}, {"engine/sdl", "tests", "bench", "tools"}},
      {"ALSA", {"alsa/"}, {"engine/sdl"}},
      {"Box2D", {"box2d/"}, {"engine/physics", "tests", "bench", "tools"}},
      {"CLI11", {"CLI/"}, {"cli"}},
      {"GoogleTest", {"gtest/", "gmock/"}, {"tests"}},
      {"Google Benchmark", {"benchmark/"}, {"bench"}},
  };
  return libraries;
}

bool Names(const std::vector<std::string>& list, const std::string& folder) {
  for (const std::string& item : list) {
    if (item == folder || item == kAnything) return true;
    if (item == kAnyFacility && std::find(kFacilities.begin(), kFacilities.end(), folder) != kFacilities.end())
      return true;
    if (item == kAllOfSrc && std::find(kSrc.begin(), kSrc.end(), folder) != kSrc.end()) return true;
    if (item == kAllButApp && folder != "app" && std::find(kSrc.begin(), kSrc.end(), folder) != kSrc.end()) return true;
  }
  return false;
}

const FolderRule* RuleFor(const std::string& folder) {
  for (const FolderRule& r : Rules())
    if (Names(r.folders, folder)) return &r;
  return nullptr;
}

// The folder of a path relative to the root ("src/engine/sdl/x.cpp" is in
// engine/sdl), or "" for a file outside the four trees.
std::string FolderOf(const fs::path& relative) {
  auto it = relative.begin();
  if (it == relative.end()) return "";
  std::string top = it->string();
  if (top == "tests" || top == "bench" || top == "tools") return top;
  if (top != "src" || ++it == relative.end()) return "";
  std::string first = it->string();
  if (first != "engine") return first;
  if (++it == relative.end()) return "";
  return "engine/" + it->string();
}

std::string Join(const std::vector<std::string>& list) {
  std::string out;
  for (const std::string& s : list) out += (out.empty() ? "" : ", ") + s;
  return out;
}

// Folders in backticks, groups of folders in words.
std::string Quoted(const std::vector<std::string>& list) {
  std::string out;
  for (const std::string& s : list) {
    const bool group = s == kAllOfSrc || s == kAllButApp || s == kAnything;
    out += (out.empty() ? "" : ", ") + (group ? s : "`" + s + "`");
  }
  return out;
}

void CheckFile(const fs::path& root, const fs::path& relative, std::vector<Finding>& out) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
  const std::string folder = FolderOf(relative);
  const FolderRule* rule = RuleFor(folder);
  const bool header = relative.extension() == ".h";
  const bool inSrc = *relative.begin() == "src";
  std::ifstream in(root / relative);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::smatch m;
    if (!std::regex_search(text, m, kInclude)) continue;
    const std::string name = m[2];
    const std::string written = m[1] == "<" ? "<" + name + ">" : "\"" + name + "\"";
    auto report = [&](const std::string& why) { out.push_back({relative.string(), line, written, why}); };
    if (m[1] == "<") {
      for (const LibraryRule& lib : Libraries()) {
        const bool matches = std::any_of(lib.prefixes.begin(), lib.prefixes.end(),
                                         [&](const std::string& p) { return name.rfind(p, 0) == 0; });
        if (matches && std::find(lib.folders.begin(), lib.folders.end(), folder) == lib.folders.end())
          report(lib.library + " is included only by " + Join(lib.folders));
      }
      continue;
    }
    std::string target;
    if (fs::exists(root / "src" / name)) {
      target = FolderOf(fs::path("src") / name);
    } else if (inSrc) {
      report(fs::exists(root / relative.parent_path() / name)
                 ? "under src/ an include names its folder from src/ (\"menu/audio_manager.h\")"
                 : "no such file under src/");
      continue;
    } else {
      continue;  // a helper of tests, bench or tools, found through their own include folders
    }
    if (rule == nullptr || Names(rule->headers, target)) continue;
    if (!header && Names(rule->sources, target)) continue;
    std::string why = (header ? "a header of " : "a file of ") + folder + " includes only " + Join(rule->headers);
    if (header && !rule->sources.empty()) why += " (its sources may also include " + Join(rule->sources) + ")";
    report(why);
  }
}

}  // namespace

std::vector<Finding> CheckIncludes(const fs::path& root) {
  std::vector<fs::path> files;
  for (const char* top : {"src", "tests", "bench", "tools"}) {
    if (!fs::is_directory(root / top)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root / top)) {
      const fs::path& p = e.path();
      if (e.is_regular_file() && (p.extension() == ".h" || p.extension() == ".cpp"))
        files.push_back(fs::relative(p, root));
    }
  }
  std::sort(files.begin(), files.end());
  std::vector<Finding> out;
  for (const fs::path& f : files) CheckFile(root, f, out);
  return out;
}

std::string Describe(const Finding& f) {
  return f.file + ":" + std::to_string(f.line) + ": #include " + f.include + ": " + f.rule;
}

std::string RulesTable() {
  std::string out =
      "| Folder | its headers (and sources) may include | its sources may also include | why |\n"
      "|---|---|---|---|\n";
  for (const FolderRule& r : Rules())
    out += "| " + Quoted(r.folders) + " | " + Quoted(r.headers) + " | " + Quoted(r.sources) + " | " + r.why + " |\n";
  out +=
      "\n"
      "| Library | included as | only by |\n"
      "|---|---|---|\n";
  for (const LibraryRule& lib : Libraries())
    out += "| " + lib.library + " | " + Quoted(lib.prefixes) + " | " + Quoted(lib.folders) + " |\n";
  return out;
}

}  // namespace layers
