// tirachinas-solve: searches shot sequences that win the game's levels,
// headless, on every core, and writes the best winning sequence of each as
// an events file of the runner under content/solutions/.
//
// Two decks: "new", a new player's (four cards of type 0, player level 1),
// whose solutions are stored and replayed by CI; "abilities", the same four
// plus one card of each of types 1 to 4 at player level 15, to compare how
// the abilities change a level (its solutions go to solutions/abilities/).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/command_line.h"
#include "data/content_reader.h"
#include "data/datos_manager.h"
#include "data/progress_file.h"
#include "evaluate.h"
#include "level_range.h"
#include "platform/files.h"
#include "platform/json_text.h"
#include "process_pool.h"
#include "runner/progress_json.h"
#include "scenes/game_setup.h"
#include "search.h"
#include "solution_file.h"
#include "staged_content.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// What the table shows of a level besides its search.
struct LevelInfo {
  std::string label;
  int candies = 0;
};

std::string LevelFile(const std::string& content, int level) {
  char name[64];
  std::snprintf(name, sizeof name, "/levels/level_%03d.json", level);
  return content + name;
}

// The content was loaded and checked before, so a level file that cannot be
// read here only loses its name in the table.
LevelInfo ReadLevelInfo(const std::string& content, int level) {
  FileContent<std::string> text = Files::ReadAllText(LevelFile(content, level), ContentFile::kMaxBytes);
  JsonText j = text ? ParseJsonText(text.data) : JsonText{};
  if (!j.Ok() || !j.value.is_object()) return {"?", 0};
  const nlohmann::json& name = j.value["nivelMapa"];
  const nlohmann::json& extras = j.value["posicionesObjectosExtras"];
  return {name.is_string() ? name.get<std::string>() : "?", extras.is_array() ? static_cast<int>(extras.size()) : 0};
}

// Hours, minutes and seconds: 3725 s gives 1:02:05.
std::string Elapsed(Clock::time_point since) {
  const auto s = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - since).count();
  char out[32];
  std::snprintf(out, sizeof out, "%lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
  return out;
}

struct Deck {
  std::vector<int> cards;  // by type, 0 to 4
  std::string progress;    // the progress JSON the solutions carry, or ""
};

// The deck's player files: none for a new player; for the abilities deck a
// progress file at player level 15 with one card of each of types 1 to 4.
Deck PrepareDeck(bool abilities, const std::string& dataDir) {
  fs::create_directories(dataDir);
  // Five counts, one for each card type, all zero but type 0. The progress text stays empty for
  // the new deck.
  Deck deck{std::vector<int>(5, 0), ""};
  deck.cards[0] = 4;
  if (!abilities) return deck;
  DatosManager record;
  record.nivel = 15;
  for (std::size_t t = 1; t <= 4; ++t) record.cantidadCartas[t] = deck.cards[t] = 1;
  // The same record goes out twice: as a file in the data folder that the matches are given, and
  // as JSON text for the solutions. A failed save throws, which main turns into exit status 1.
  const FileStatus saved = ProgressFile::Save(dataDir + "/12122222.json", record);
  if (!saved) throw std::runtime_error(saved.error);
  deck.progress = ProgressToJson(record).dump();
  return deck;
}

// One digit a shot, in launch order: cards 0, 0 and 3 give "003". This stays readable because the
// types run from 0 to 4.
std::string Cards(const std::vector<solver::Shot>& shots) {
  std::string out;
  for (const solver::Shot& s : shots) out += std::to_string(s.card);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl("tirachinas-solve", "Finds winning shot sequences for the levels and stores them as runner events.");
  std::string content = TIRACHINAS_CONTENT_DIR, out;
  int jobs = 0, beam = 3, first = 1, last = 0;
  bool noWrite = false, abilities = false;
  cl.Integer("--from", first, 1, 9999, "The first level to solve (default 1)");
  cl.Integer("--to", last, 1, 9999, "The last level to solve (default: the content's last)");
  cl.Flag("--abilities", abilities,
          "Search with one card of each of types 1 to 4 beside the four of type 0, at player level 15 (default: a new "
          "player's four cards of type 0)");
  cl.Folder("--content", content, "The content folder (default: the source tree's content/)");
  cl.DataFolder("--out", out, "Where to write the solutions (default: the content's solutions/, abilities/ below it)");
  cl.Flag("--no-write", noWrite, "Print the table only");
  cl.Integer("--jobs", jobs, 1, 256, "Worker processes (default: one per core)");
  cl.Integer("--beam", beam, 1, 20, "Sequences kept from one launch to the next (default 3)");
  if (auto code = cl.Parse(argc, argv)) return *code;
  // Content that cannot be used is refused at once with its one line, before
  // any worker plays a shot on it.
  GameResult game = LoadGame(content);
  if (!game.ok()) {
    std::fprintf(stderr, "tirachinas-solve: %s\n", game.error.c_str());
    return 1;
  }
  if (std::string wrong = tools::LevelRangeRefusal(first, last, game.game->LevelCount()); !wrong.empty()) {
    std::fprintf(stderr, "tirachinas-solve: %s\n", wrong.c_str());
    return 2;
  }
  const std::string deck = abilities ? "abilities" : "new";
  if (out.empty()) out = content + (abilities ? "/solutions/abilities" : "/solutions");

  try {
    const Clock::time_point start = Clock::now();
    tools::StagedContent scratch(content, false);
    const std::string dataDir = scratch.Scratch() + "/" + deck;
    const Deck cards = PrepareDeck(abilities, dataDir);
    solver::SearchOptions options;
    options.cards = cards.cards;
    options.beam = beam;
    tools::ProcessPool pool(jobs, [&](const std::string& job) { return solver::RunJob(job, content); });

    std::vector<int> levels;
    for (int n = first; n <= (last == 0 ? game.game->LevelCount() : last); ++n) levels.push_back(n);
    std::vector<solver::LevelSearch> searches;
    searches.reserve(levels.size());
    for (int n : levels) searches.emplace_back(n, dataDir, options);
    std::fprintf(stderr, "tirachinas-solve: %zu levels, deck %s, %d workers\n", levels.size(), deck.c_str(),
                 pool.Workers());

    // Every level's next step together, so that the workers stay busy.
    for (int round = 1;; ++round) {
      std::vector<std::string> batch;
      std::vector<std::size_t> counts;
      for (solver::LevelSearch& s : searches) {
        std::vector<std::string> j = s.NextJobs();
        counts.push_back(j.size());
        batch.insert(batch.end(), j.begin(), j.end());
      }
      if (batch.empty()) break;
      int solved = 0;
      for (const solver::LevelSearch& s : searches) solved += s.Best() ? 1 : 0;
      const std::vector<std::string> results = pool.Run(batch, [&](std::size_t done, std::size_t total) {
        if (done % 50 == 0 || done == total)
          std::fprintf(stderr, "\rstep %d: %zu of %zu shots, %d of %zu levels won so far, %s   ", round, done, total,
                       solved, searches.size(), Elapsed(start).c_str());
      });
      std::size_t at = 0;
      for (std::size_t i = 0; i < searches.size(); ++i) {
        searches[i].Take(
            {results.begin() + static_cast<long>(at), results.begin() + static_cast<long>(at + counts[i])});
        at += counts[i];
      }
    }
    std::fprintf(stderr, "\n");

    // Each winner played once more to its end: the score a replay must give.
    std::vector<std::string> finals;
    std::vector<solver::Solution> solutions;
    for (const solver::LevelSearch& s : searches) {
      if (!s.Best()) continue;
      solver::Solution sol;
      sol.level = s.Level();
      sol.shots = s.Best()->shots;
      sol.seconds = solver::ReleaseTime(static_cast<int>(sol.shots.size()) - 1) + solver::kAfterLast;
      sol.progress = cards.progress;
      finals.push_back(solver::EvaluateJob(sol.level, dataDir, sol.seconds, false, sol.shots));
      solutions.push_back(sol);
    }
    const std::vector<std::string> replayed = pool.Run(finals);

    std::printf("%-6s %-6s %-4s %-9s %-6s %-6s %-6s %-6s %-7s %-10s %-8s %s\n", "level", "label", "won", "launches",
                "score", "stars", "tried", "wins", "win %", "difficulty", "candies", "candy %");
    std::size_t k = 0;
    int won = 0, threeStars = 0;
    for (const solver::LevelSearch& s : searches) {
      const LevelInfo info = ReadLevelInfo(content, s.Level());
      int reached = 0;
      for (int bits = s.CandiesReached(); bits; bits >>= 1) reached += bits & 1;
      const double rate = s.Tried() ? 100.0 * s.Won() / s.Tried() : 0;
      const double candyRate = s.Tried() ? 100.0 * s.CandyShots() / s.Tried() : 0;
      if (s.Best()) {
        solver::Solution& sol = solutions[k];
        const solver::Outcome o = solver::ParseOutcome(replayed[k++]);
        sol.label = info.label;
        sol.score = o.score;
        const bool ok = o.ok && o.enemies == 0;
        won += ok ? 1 : 0;
        threeStars += ok && solver::Stars(o.score) == 3 ? 1 : 0;
        std::printf("%-6d %-6s %-4s %-9s %-6d %-6d %-6d %-6d %-7.2f %-10.2f %d/%-6d %.2f\n", s.Level(),
                    info.label.c_str(), ok ? "yes" : "LOST",
                    (std::to_string(sol.shots.size()) + " (" + Cards(sol.shots) + ")").c_str(), o.score,
                    solver::Stars(o.score), s.Tried(), s.Won(), rate, s.Difficulty(), reached, info.candies, candyRate);
        if (ok && !noWrite) {
          fs::create_directories(out);
          std::ofstream(out + "/" + solver::SolutionFileName(sol.level), std::ios::trunc) << solver::SolutionText(sol);
        }
      } else {
        const std::string why = s.FirstError().empty() ? "" : "  (" + s.FirstError() + ")";
        std::printf("%-6d %-6s %-4s %-9s %-6s %-6s %-6d %-6d %-7.2f %-10s %d/%-6d %.2f%s\n", s.Level(),
                    info.label.c_str(), "no", "-", "-", "-", s.Tried(), s.Won(), rate, "-", reached, info.candies,
                    candyRate, why.c_str());
      }
    }
    std::printf("won %d of %zu levels, %d with three stars; deck %s; %s on %d workers\n", won, searches.size(),
                threeStars, deck.c_str(), Elapsed(start).c_str(), pool.Workers());
    return won == static_cast<int>(searches.size()) ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tirachinas-solve: %s\n", e.what());
    return 1;
  }
}
