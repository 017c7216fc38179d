// tirachinas-levels: builds the game's levels from the level book, checks
// them, and draws contact sheets of them.
//
//   build   the book -> every level, checked (placement, support, likeness,
//           then at rest in headless matches on every core), then written;
//           nothing is written if a level fails
//   alike   the most alike pairs of the book's levels
//   check   the at-rest check of the levels already in a content folder
//   sheet   one picture of every level of a map at its start view
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "block_types.h"
#include "cli/command_line.h"
#include "contact_sheet.h"
#include "level_json.h"
#include "level_maker.h"
#include "level_range.h"
#include "likeness.h"
#include "process_pool.h"
#include "rest_check.h"
#include "scenes/game_setup.h"
#include "staged_content.h"

namespace fs = std::filesystem;

namespace {

// Returns the exit status, so that callers can print and leave in one statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "tirachinas-levels: %s\n", message.c_str());
  return 1;
}

// A wrong argument found after parsing: its one line, exit 2.
int Refuse(const std::string& refusal) {
  std::fprintf(stderr, "tirachinas-levels: %s\n", refusal.c_str());
  return 2;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // A stream that failed to open refuses the output too, so this one test covers both opening and
  // writing.
  if (!(out << text)) throw std::runtime_error(path + ": cannot be written");
}

// The at-rest check of `levels` in `content`, one match per worker process;
// prints one line per failing level and returns how many failed.
int CheckLevels(const std::string& content, const std::vector<int>& levels, int jobs, const std::string& scratch) {
  tools::ProcessPool pool(jobs, [&](const std::string& job) {
    const int level = std::stoi(job);
    const std::string data = scratch + "/data-" + job;
    fs::create_directories(data);
    return levels::CheckAtRest(content, level, data);
  });
  std::vector<std::string> jobList;
  jobList.reserve(levels.size());
  for (int n : levels) jobList.push_back(std::to_string(n));
  const std::vector<std::string> results = pool.Run(jobList, [](std::size_t done, std::size_t total) {
    if (done % 10 == 0 || done == total) std::fprintf(stderr, "at rest: %zu of %zu levels checked\r", done, total);
  });
  std::fprintf(stderr, "\n");
  int failed = 0;
  for (std::size_t i = 0; i < results.size(); ++i)
    if (!results[i].empty()) {
      std::fprintf(stderr, "tirachinas-levels: level %d: %s\n", levels[i], results[i].c_str());
      ++failed;
    }
  return failed;
}

int Build(const std::string& bookPath, const std::string& content, std::string out, bool restCheck, int jobs) {
  const bool intoContent = out.empty();
  if (intoContent) out = content + "/levels";
  if (std::string wrong = levels::CheckCatalogue(content + "/object_polling.json"); !wrong.empty()) return Fail(wrong);
  const levels::LevelBook book = levels::ReadLevelBook(bookPath);
  std::vector<levels::Layout> built = levels::BuildLevels(book);
  if (built.size() > 1) {
    const levels::AlikePair closest = levels::MostAlike(built);
    std::printf("tirachinas-levels: the most alike levels are %s and %s, %.2f alike (the book takes less than %.1f)\n",
                built[closest.first].nivelMapa.c_str(), built[closest.second].nivelMapa.c_str(), closest.likeness,
                levels::kMostAlike);
  }
  int candies = 0;
  for (const levels::Layout& l : built) candies += static_cast<int>(l.candies.size());

  tools::StagedContent stage(content, false);
  for (const levels::Layout& l : built)
    WriteFile(stage.Content() + "/levels/" + levels::LevelFileName(l.number), levels::LevelFileText(l));
  tools::WriteCandyTotal(stage.Content() + "/contenedor_datos.json", candies);
  if (restCheck) {
    std::vector<int> all;
    all.reserve(built.size());
    for (const levels::Layout& l : built) all.push_back(l.number);
    if (int failed = CheckLevels(stage.Content(), all, jobs, stage.Scratch()))
      return Fail(std::to_string(failed) + " levels do not stand still; nothing was written");
  }

  fs::create_directories(out);
  for (const auto& e : fs::directory_iterator(out)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with("level_") && e.path().extension() == ".json") fs::remove(e.path());
  }
  for (const levels::Layout& l : built)
    fs::copy_file(stage.Content() + "/levels/" + levels::LevelFileName(l.number),
                  out + "/" + levels::LevelFileName(l.number));
  if (intoContent) {
    tools::WriteCandyTotal(content + "/contenedor_datos.json", candies);
    if (!tools::WriteMapRequirements(content + "/level_select.json", levels::MapRequirements(book)))
      std::printf("tirachinas-levels: no level_select.json in %s: the maps' star requirements are not written\n",
                  content.c_str());
  }
  std::printf("tirachinas-levels: %zu levels, %d candies, written to %s\n", built.size(), candies, out.c_str());
  return 0;
}

// The most alike pairs of the book's levels, refused ones included.
int Alike(const std::string& bookPath, int top) {
  const std::vector<levels::Layout> built = levels::BuildLevels(levels::ReadLevelBook(bookPath), false);
  for (const levels::AlikePair& p : levels::MostAlikePairs(built, static_cast<std::size_t>(top)))
    std::printf("%-6s %-6s %.2f%s\n", built[p.first].nivelMapa.c_str(), built[p.second].nivelMapa.c_str(), p.likeness,
                p.likeness >= levels::kMostAlike ? "  too alike" : "");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl("tirachinas-levels",
                 "Builds, checks and draws the game's levels (one command of build, alike, check, sheet).");
  std::string book = TIRACHINAS_LEVEL_BOOK, content = TIRACHINAS_CONTENT_DIR, out;
  bool noRest = false;
  int jobs = 0, first = 1, last = 0;

  CommandLine build = cl.Command("build", "Build every level of the book, check them and write them");
  build.InputFile("--book", book, "The level book (default: tools/levels/levels.txt)");
  build.Folder("--content", content, "The content folder (default: the source tree's content/)");
  build.DataFolder("--out", out,
                   "Write the level files here instead of the content's levels/ (the catalogue's candy total is "
                   "then left alone)");
  build.Flag("--no-rest-check", noRest, "Skip the check that every level stands still with no shot");
  build.Integer("--jobs", jobs, 1, 256, "Worker processes (default: one per core)");

  int top = 10;
  CommandLine alike = cl.Command("alike", "List the most alike levels of the book");
  alike.InputFile("--book", book, "The level book (default: tools/levels/levels.txt)");
  alike.Integer("--top", top, 1, 10000, "How many pairs to list (default 10)");

  CommandLine check = cl.Command("check", "Check that the content's levels stand still with no shot");
  check.Folder("--content", content, "The content folder (default: the source tree's content/)");
  check.Integer("--from", first, 1, 9999, "The first level to check (default 1)");
  check.Integer("--to", last, 1, 9999, "The last level to check (default: the content's last)");
  check.Integer("--jobs", jobs, 1, 256, "Worker processes (default: one per core)");

  levels::SheetOptions sheet;
  CommandLine draw = cl.Command("sheet", "Draw every level of a map at its start into one picture");
  draw.Integer("--map", sheet.map, 1, 99, "The map (default 1)");
  draw.OutputFile("--out", sheet.out, "The PNG file to write (required)");
  draw.Folder("--content", content, "The content folder (default: the source tree's content/)");
  draw.Integer("--tile-width", sheet.tileWidth, 64, 1920, "Width of one level's picture in pixels, 16:9 (default 320)");
  draw.Integer("--columns", sheet.columns, 1, 42, "Pictures per row (default 6)");
  draw.Integer("--jobs", sheet.jobs, 1, 256, "Worker processes (default: one per core)");

  if (auto code = cl.Parse(argc, argv)) return *code;
  try {
    if (build.Given()) return Build(book, content, out, !noRest, jobs);
    if (alike.Given()) return Alike(book, top);
    if (check.Given()) {
      // Content that cannot be used is refused at once with its one line.
      GameResult game = LoadGame(content);
      if (!game.ok()) return Fail(game.error);
      if (std::string wrong = tools::LevelRangeRefusal(first, last, game.game->LevelCount()); !wrong.empty())
        return Refuse(wrong);
      std::vector<int> levels;
      for (int n = first; n <= (last == 0 ? game.game->LevelCount() : last); ++n) levels.push_back(n);
      tools::StagedContent scratch(content, false);
      if (int failed = CheckLevels(content, levels, jobs, scratch.Scratch()))
        return Fail(std::to_string(failed) + " of " + std::to_string(levels.size()) + " levels do not stand still");
      std::printf("tirachinas-levels: %zu levels stand still\n", levels.size());
      return 0;
    }
    if (sheet.out.empty()) return Refuse(CommandLine::Refusal("--out", "the PNG file to write", ""));
    GameResult game = LoadGame(content);
    if (!game.ok()) return Fail(game.error);
    // The content's maps: 42 levels each, the last one perhaps not whole yet.
    const int maps = (game.game->LevelCount() + levels::kLevelsPerMap - 1) / levels::kLevelsPerMap;
    if (sheet.map > maps)
      return Refuse(CommandLine::Refusal("--map", "a map of the content, from 1 to " + std::to_string(maps),
                                         std::to_string(sheet.map)));
    sheet.content = content;
    std::string error;
    if (!levels::DrawContactSheet(sheet, error)) return Fail(error);
    return 0;
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}
