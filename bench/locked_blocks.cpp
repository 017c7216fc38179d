// Locked blocks at rest, headless: a level of 200 locked blocks (kinematic
// records) standing in ten rows of twenty cubes on the ground, timed in two
// ways on the very same scene, one after the other:
//   static   as the game places them: static bodies until released;
//   locks    as they were held before: dynamic bodies with every lock (no
//            mass, fixed rotation), which never come to rest and keep the
//            continuous collision busy against the ground and each other.
// The runs alternate (static, locks, static, locks) after the level has
// settled, 600 frames of 1/60 s each.
//
// Printed per run: CPU time per frame (median, worst, mean) and its shares;
// then that both ways did the same work: the same frames and physics steps,
// and every block still where it was placed (the largest distance from its
// record). Exit status 1 if a block moved.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/headless/headless_runtime.h"
#include "engine/physics/physics_system.h"
#include "frame_phases.h"
#include "level/object_polling_so.h"
#include "objects/bloques.h"
#include "platform/files.h"
#include "platform/physics.h"
#include "runner/open_match.h"
#include "scenes/game_setup.h"

namespace {

constexpr int kBlocks = 200;
constexpr int kColumns = 20;
constexpr int kFrames = 600;

// Ten rows of twenty cubes on the ground (y = -9), from x = 10; one enemy
// on the ground far from them.
NivelesSo LockedLevel(const NivelesSo& model) {
  NivelesSo n = model;
  n.posicionesBloques.clear();
  for (int i = 0; i < kBlocks; ++i) {
    PosicionesBloques b;
    b.posicionesBloques = {10.f + static_cast<float>(i % kColumns), -8.5f + static_cast<float>(i / kColumns), 0};
    b.tipoDeBloque = 1;
    b.isKinematic = true;
    n.posicionesBloques.push_back(b);
  }
  n.posicionesEnemigos.resize(1);
  n.posicionesEnemigos[0].posicionesEnemigos = {-5, -8.64f, 0};
  n.posicionesTanques.clear();
  n.posicionesGlobos.clear();
  n.posicionesObjectosExtras.clear();
  return n;
}

float LargestMove(const ObjectPollingSO& so, const NivelesSo& n) {
  float worst = 0;
  for (std::size_t i = 0; i < n.posicionesBloques.size(); ++i) {
    const Vec3 d = so.listaBloques[i]->Object().Position() - n.posicionesBloques[i].posicionesBloques;
    worst = std::max(worst, std::hypot(d.x, d.y));
  }
  return worst;
}

}  // namespace

int main() {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "bench_locked_blocks";
  std::filesystem::create_directories(data);
  Files::SetPersistentDataPath(data.string());
  GameResult loaded = LoadGame(TIRACHINAS_CONTENT_DIR);
  if (!loaded.ok()) {
    std::fprintf(stderr, "bench_locked_blocks: %s\n", loaded.error.c_str());
    return 1;
  }
  LoadedGame& game = *loaded.game;
  auto& niveles = game.content->contenedorDatos.niveles;
  niveles = {LockedLevel(niveles.front())};
  niveles.front().ultimoNivel = true;
  const ObjectPollingSO& so = game.content->objectPollingSO;
  const NivelesSo& level = niveles.front();

  engine::HeadlessRuntime rt = engine::MakeHeadlessRuntime();
  bench::PhaseMarks& marks = bench::AddPhaseMarks(*rt);
  RegisterScenes(game);
  OpenMatch(*rt, 1);
  // The physics runs from 2.5 s; one more second to settle.
  rt->RunForSeconds(3.5f);
  if (Physics::GetSimulationMode() != SimulationMode::Fixed || so.listaBloques.size() != kBlocks) {
    std::fprintf(stderr, "bench_locked_blocks: the level did not build\n");
    return 1;
  }

  int status = 0;
  for (int round = 0; round < 4; ++round) {
    const bool locks = round % 2 == 1;
    for (Bloques* b : so.listaBloques) b->rb->SetBodyType(locks ? BodyType::Dynamic : BodyType::Static);
    rt->RunFrames(60);
    const int steps = rt.physics->StepCount();
    std::vector<bench::FrameTime> frames;
    frames.reserve(kFrames);
    for (int f = 0; f < kFrames; ++f) frames.push_back(bench::TimeFrame(*rt, marks));
    const float moved = LargestMove(so, level);
    bench::PrintSummary(locks ? "locks " : "static", bench::Summarise(frames), frames.size());
    std::printf("        %d physics steps, %d blocks, largest distance from its record %.6f\n",
                rt.physics->StepCount() - steps, kBlocks, static_cast<double>(moved));
    if (moved > 1e-3f) status = 1;
  }
  rt.runtime.reset();
  return status;
}
