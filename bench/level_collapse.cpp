// Levels collapsing under an explosion, headless: each level of the game and
// of the match tests (tests/data/match/levels), once its physics runs, is
// set off directly, in the first of these ways that makes something happen
// (a block broken or set moving, an enemy dead, points): every tank of it;
// a split fragment dropped onto the middle of its blocks; one dropped onto
// each of its first enemies. The ways are tried in untimed rounds of 300
// frames, with a restart after each; then the way found is timed over 300
// frames (5 s), five rounds per level, with a restart between them. A level
// where no way makes anything happen is still timed (with its first way)
// and named apart at the end.
//
// Printed per level: CPU time per frame over the five rounds, median and
// worst, and the shares of the physics step (Box2D and the engine's work
// around it, without the deliveries) and of the game's own share, which is
// everything else: the objects' contact and trigger hooks, the phases from
// input to tweens, destructions and drawing (frame_phases.h); then what the
// last round left (blocks broken and set moving, enemies dead, points),
// which shows the collapse happened. The last lines name the heaviest level
// (most objects) with its game's own time per frame, and the levels where
// nothing happened. The target is the game's own time per frame (its mean
// share of the mean frame) at most 10 us on every level (exit status 1
// above it): a share alone would fail as soon as the physics got faster.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/headless/headless_runtime.h"
#include "flight/game_manager.h"
#include "frame_phases.h"
#include "level/object_polling_so.h"
#include "objects/bloques.h"
#include "objects/enemy.h"
#include "objects/tanque_explosivo.h"
#include "platform/files.h"
#include "platform/physics.h"
#include "runner/open_match.h"
#include "scenes/game_setup.h"
#include "scenes/match_scene.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 5;
constexpr int kFrames = 300;
constexpr double kGameTargetUs = 10;  // the game's own time per frame, at most

double GameUs(const bench::FrameSummary& s) { return s.mean * s.gameShare; }

// A copy of the game's content with the match tests' levels in place of
// its own (the candy total set to theirs), its art linked.
std::string TestLevelsContent(const fs::path& dir) {
  const fs::path source = TIRACHINAS_CONTENT_DIR;
  const fs::path levels = source.parent_path() / "tests" / "data" / "match" / "levels";
  fs::remove_all(dir);
  fs::create_directories(dir / "levels");
  for (const auto& e : fs::directory_iterator(source))
    if (e.path().extension() == ".json") fs::copy_file(e.path(), dir / e.path().filename());
  fs::create_directory_symlink(source / "art", dir / "art");
  int candies = 0;
  for (const auto& e : fs::directory_iterator(levels)) {
    fs::copy_file(e.path(), dir / "levels" / e.path().filename());
    std::ifstream in(e.path());
    candies += static_cast<int>(nlohmann::json::parse(in)["posicionesObjectosExtras"].size());
  }
  std::ifstream in(dir / "contenedor_datos.json");
  nlohmann::json catalogue = nlohmann::json::parse(in);
  catalogue["cantidaCaramelosTotal"] = candies;
  std::ofstream(dir / "contenedor_datos.json", std::ios::trunc) << catalogue.dump(1);
  return dir.string();
}

std::size_t ObjectCount(const NivelesSo& n) {
  return n.posicionesBloques.size() + n.posicionesEnemigos.size() + n.posicionesTanques.size() +
         n.posicionesGlobos.size() + n.posicionesObjectosExtras.size() + n.posicionesGrassInteractives.size();
}

// The ways of setting a level off, in the order they are tried: 0 its tanks
// (where it has any), 1 a fragment over the middle of its blocks, 2 and on a
// fragment over each of its first enemies.
constexpr int kEnemyWays = 3;

std::vector<int> Ways(const NivelesSo& n) {
  std::vector<int> ways;
  if (!n.posicionesTanques.empty()) ways.push_back(0);
  if (!n.posicionesBloques.empty()) ways.push_back(1);
  for (int i = 0; i < kEnemyWays && i < static_cast<int>(n.posicionesEnemigos.size()); ++i) ways.push_back(2 + i);
  if (ways.empty()) ways.push_back(0);
  return ways;
}

// Sets the level off in `way`; returns its name.
std::string Blast(ObjectPollingSO& so, const NivelesSo& n, int way) {
  if (way == 0) {
    for (std::size_t i = 0; i < n.posicionesTanques.size(); ++i) so.listaTanques[i]->Tanque();
    return "its tanks";
  }
  Vec2 over;
  if (way == 1) {
    float left = 1e9f, right = -1e9f, top = -1e9f;
    for (const PosicionesBloques& b : n.posicionesBloques) {
      left = std::min(left, b.posicionesBloques.x);
      right = std::max(right, b.posicionesBloques.x);
      top = std::max(top, b.posicionesBloques.y);
    }
    over = {(left + right) / 2, top};
  } else {
    const Vec3 at = so.listaEnemigos[static_cast<std::size_t>(way - 2)]->Object().Position();
    over = {at.x, at.y};
  }
  // Thrown back and down (-5, -15), it lands about half a unit left of
  // where it starts.
  so.SpawnParticulas({over.x + 0.5f, over.y + 1.5f}, 3);
  return way == 1 ? "a split fragment over its blocks" : "a split fragment over enemy " + std::to_string(way - 1);
}

struct Outcome {
  int broken = 0, moving = 0, dead = 0, score = 0;
  bool Happened() const { return broken + moving + dead > 0 || score > 0; }
};

// `scoreBefore`: the score when the round began (the score display's
// reset, which would zero it on a restart, is the HUD's).
Outcome Read(const ObjectPollingSO& so, const NivelesSo& n, int scoreBefore) {
  Outcome o;
  for (std::size_t i = 0; i < n.posicionesBloques.size(); ++i) {
    const Bloques& b = *so.listaBloques[i];
    if (!b.Object().ActiveSelf())
      ++o.broken;
    else if (b.rb->GetBodyType() == BodyType::Dynamic && n.posicionesBloques[i].isKinematic)
      ++o.moving;
  }
  for (std::size_t i = 0; i < n.posicionesEnemigos.size(); ++i)
    if (!so.listaEnemigos[i]->boxCollider2D->Enabled()) ++o.dead;
  o.score = GameManager::gameManager->score - scoreBefore;
  return o;
}

int LevelCount(const std::string& content) {
  GameResult loaded = LoadGame(content);
  if (!loaded.ok()) {
    std::fprintf(stderr, "bench_level_collapse: %s\n", loaded.error.c_str());
    std::exit(1);
  }
  return static_cast<int>(loaded.game->content->contenedorDatos.niveles.size());
}

struct LevelResult {
  std::string name;
  std::size_t objects = 0;
  bool happened = false;
  bench::FrameSummary summary;
};

void Restart(engine::HeadlessRuntime& rt) {
  MatchScene::Restart();
  rt->RunUntil([] { return Physics::GetSimulationMode() == SimulationMode::Fixed; }, 600);
  rt->RunForSeconds(0.5f);
}

LevelResult RunLevel(const std::string& content, const std::string& name, int nivel) {
  LevelResult r;
  r.name = name;
  GameResult loaded = LoadGame(content);
  if (!loaded.ok()) {
    std::fprintf(stderr, "bench_level_collapse: %s\n", loaded.error.c_str());
    std::exit(1);
  }
  LoadedGame& game = *loaded.game;
  ObjectPollingSO& so = game.content->objectPollingSO;
  const NivelesSo& n = game.content->contenedorDatos.niveles[static_cast<std::size_t>(nivel - 1)];
  r.objects = ObjectCount(n);

  engine::HeadlessRuntime rt = engine::MakeHeadlessRuntime();
  bench::PhaseMarks& marks = bench::AddPhaseMarks(*rt);
  RegisterScenes(game);
  OpenMatch(*rt, nivel);
  rt->RunForSeconds(3);

  // The first way that makes something happen.
  const std::vector<int> ways = Ways(n);
  int way = ways.front();
  for (std::size_t i = 0; i < ways.size(); ++i) {
    if (i > 0) Restart(rt);
    const int scoreBefore = GameManager::gameManager->score;
    Blast(so, n, ways[i]);
    rt->RunFrames(kFrames);
    if (Read(so, n, scoreBefore).Happened()) {
      way = ways[i];
      r.happened = true;
      break;
    }
  }

  std::vector<bench::FrameTime> frames;
  std::string blast;
  Outcome last;
  for (int round = 0; round < kRounds; ++round) {
    Restart(rt);
    const int scoreBefore = GameManager::gameManager->score;
    blast = Blast(so, n, way);
    for (int f = 0; f < kFrames; ++f) frames.push_back(bench::TimeFrame(*rt, marks));
    last = Read(so, n, scoreBefore);
  }
  r.summary = bench::Summarise(frames);
  bench::PrintSummary(name.c_str(), r.summary, frames.size());
  std::printf(
      "        %zu objects, set off by %s; the last round left %d of %zu blocks broken, %d locked ones "
      "moving, %d of %zu enemies dead, %d points\n",
      r.objects, blast.c_str(), last.broken, n.posicionesBloques.size(), last.moving, last.dead,
      n.posicionesEnemigos.size(), last.score);
  rt.runtime.reset();
  return r;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): what bad input raises is caught where it is read
int main() {
  const fs::path temp = fs::temp_directory_path() / "bench_level_collapse";
  fs::create_directories(temp / "data");
  Files::SetPersistentDataPath((temp / "data").string());
  const std::string testContent = TestLevelsContent(temp / "content");

  std::vector<LevelResult> results;
  const int gameLevels = LevelCount(TIRACHINAS_CONTENT_DIR), testLevels = LevelCount(testContent);
  for (int nivel = 1; nivel <= gameLevels; ++nivel)
    results.push_back(RunLevel(TIRACHINAS_CONTENT_DIR, "game level " + std::to_string(nivel), nivel));
  for (int nivel = 1; nivel <= testLevels; ++nivel)
    results.push_back(RunLevel(testContent, "test level " + std::to_string(nivel), nivel));

  const LevelResult* heaviest = &results.front();
  for (const LevelResult& r : results)
    if (r.objects > heaviest->objects) heaviest = &r;
  std::printf(
      "heaviest: %s (%zu objects): median %.1f us, worst %.1f us per frame; physics step %.0f%%, "
      "game's own share %.0f%%, %.2f us per frame (target at most %.0f us)\n",
      heaviest->name.c_str(), heaviest->objects, heaviest->summary.median, heaviest->summary.worst,
      100 * heaviest->summary.physicsShare, 100 * heaviest->summary.gameShare, GameUs(heaviest->summary),
      kGameTargetUs);
  std::string still;
  for (const LevelResult& r : results)
    if (!r.happened) still += (still.empty() ? "" : ", ") + r.name;
  std::printf("levels where no way of setting them off makes anything happen: %s\n",
              still.empty() ? "none" : still.c_str());
  int status = 0;
  for (const LevelResult& r : results)
    if (GameUs(r.summary) > kGameTargetUs) {
      std::printf("%s: the game's own %.2f us per frame is above the target\n", r.name.c_str(), GameUs(r.summary));
      status = 1;
    }
  return status;
}
