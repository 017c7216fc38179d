// The match scene building and rebuilding a big level, headless: 200 blocks,
// 20 enemies and 6 terrain pieces (with their edge colliders), laid out in
// code over the game's own content.
//
// Printed:
//   first build  wall time from loading the match scene until its physics
//                runs (2.5 s of game time, 1/60 s frames), and the single
//                frame that instantiates and places the level;
//   rebuild      wall time from a restart until the physics runs again
//                (1.9 s of game time), and its placement frame;
//   100 rebuilds the scene objects they created, which must be 0 (the exit
//                status is 1 otherwise).
// Rebuild figures are the fastest and the mean of the 100.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/headless/headless_runtime.h"
#include "level/object_polling_so.h"
#include "menu/level_manager.h"
#include "objects/bloques.h"
#include "platform/files.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "scenes/game_setup.h"
#include "scenes/match_scene.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

constexpr int kBlocks = 200;
constexpr int kEnemies = 20;
constexpr int kPieces = 6;
constexpr int kRebuilds = 100;

// Ten rows of twenty cubes, enemies along the ground beyond them, and six
// flat pieces of ground of 20 units each from x -40 to 80.
NivelesSo BigLevel(const NivelesSo& model) {
  NivelesSo n = model;
  n.posicionesBloques.clear();
  for (int i = 0; i < kBlocks; ++i) {
    PosicionesBloques b;
    b.posicionesBloques = {10.f + static_cast<float>(i % 20), -8.5f + static_cast<float>(i / 20), 0};
    b.tipoDeBloque = 1;
    b.isKinematic = i % 20 == 0;
    n.posicionesBloques.push_back(b);
  }
  n.posicionesEnemigos.clear();
  for (int i = 0; i < kEnemies; ++i) {
    PosicionesEnemigos e;
    e.posicionesEnemigos = {32.f + 2.f * static_cast<float>(i), -8.5f, 0};
    n.posicionesEnemigos.push_back(e);
  }
  n.posicionesObjectosExtras.clear();
  n.posicionesSpriteShapes.clear();
  n.edgeCollider2DPoints.clear();
  const PosicionesSpriteShapes& shape = model.posicionesSpriteShapes.front();
  for (int i = 0; i < kPieces; ++i) {
    const float x0 = -40.f + 20.f * static_cast<float>(i), x1 = x0 + 20;
    PosicionesSpriteShapes s;
    s.spriteShapeRender = shape.spriteShapeRender;
    s.posiciones = {{x0, -9, 0}, {x1, -9, 0}};
    s.shapeTangentMode = {0, 0};
    s.leftTangent = s.rightTangent = {{0, 0, 0}, {0, 0, 0}};
    s.indexSprite = {0, 0};
    n.posicionesSpriteShapes.push_back(s);
    n.edgeCollider2DPoints.push_back(EdgeCollider2DPoints{{{x1, -9}, {x0, -9}}});
  }
  return n;
}

struct Timing {
  double total = 0, placement = 0;
};

// Frames until the physics runs again; the frame that places the blocks is
// timed on its own.
Timing RunUntilPhysics(engine::Runtime& rt, const ObjectPollingSO& so) {
  Timing t;
  auto placed = [&] {
    return so.listaBloques.size() == static_cast<std::size_t>(kBlocks) &&
           std::all_of(so.listaBloques.begin(), so.listaBloques.end(),
                       [](const Bloques* b) { return b->Object().ActiveSelf(); });
  };
  bool wasPlaced = placed();
  for (int frame = 0; frame < 600 && Physics::GetSimulationMode() != SimulationMode::Fixed; ++frame) {
    const auto start = Clock::now();
    rt.RunFrame();
    const double ms = Ms(Clock::now() - start);
    t.total += ms;
    const bool now = placed();
    if (now && !wasPlaced) t.placement = ms;
    wasPlaced = now;
  }
  return t;
}

}  // namespace

int main() {
  // The start scene reads and writes the player's files: a folder of the
  // benchmark's own.
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "bench_match_build";
  std::filesystem::create_directories(data);
  Files::SetPersistentDataPath(data.string());
  GameResult loaded = LoadGame(TIRACHINAS_CONTENT_DIR);
  if (!loaded.ok()) {
    std::fprintf(stderr, "bench_match_build: %s\n", loaded.error.c_str());
    return 1;
  }
  LoadedGame& game = *loaded.game;
  auto& niveles = game.content->contenedorDatos.niveles;
  niveles = {BigLevel(niveles.front())};
  niveles.front().ultimoNivel = true;
  const ObjectPollingSO& so = game.content->objectPollingSO;

  engine::HeadlessRuntime rt = engine::MakeHeadlessRuntime();
  RegisterScenes(game);
  // The start and menu scenes make the persistent components (as
  // OpenMatch does); the match's load is timed on its own.
  rt->Scenes().LoadNow(kStartSceneIndex);
  rt->Scenes().LoadNow(kMenuSceneIndex);
  LevelManager::nivel = 1;

  const auto loadStart = Clock::now();
  rt->Scenes().LoadNow(kMatchSceneIndex);
  const double load = Ms(Clock::now() - loadStart);
  Timing first = RunUntilPhysics(*rt, so);
  std::printf("first build: %.2f ms (scene load %.2f ms, placement frame %.2f ms), %llu scene objects\n",
              load + first.total, load, first.placement,
              static_cast<unsigned long long>(rt->Scenes().Active().CreatedCount()));

  const std::uint64_t before = rt->Scenes().Active().CreatedCount();
  double best = 1e300, sum = 0, bestPlacement = 1e300, sumPlacement = 0;
  for (int i = 0; i < kRebuilds; ++i) {
    const auto start = Clock::now();
    MatchScene::Restart();
    const double call = Ms(Clock::now() - start);
    Timing t = RunUntilPhysics(*rt, so);
    best = std::min(best, call + t.total);
    sum += call + t.total;
    bestPlacement = std::min(bestPlacement, t.placement);
    sumPlacement += t.placement;
  }
  const std::uint64_t made = rt->Scenes().Active().CreatedCount() - before;
  std::printf("rebuild: %.2f ms fastest, %.2f ms mean (placement frame %.2f ms fastest, %.2f ms mean)\n", best,
              sum / kRebuilds, bestPlacement, sumPlacement / kRebuilds);
  std::printf("scene objects created by %d rebuilds in a row: %llu\n", kRebuilds,
              static_cast<unsigned long long>(made));
  rt.runtime.reset();
  return made == 0 ? 0 : 1;
}
