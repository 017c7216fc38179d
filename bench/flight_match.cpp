// A match of five launches headless, one of each ability (boost, split,
// scatter, spin, explosion), on the heaviest game level (the content's level
// with the most objects; --level N picks another), played through
// tirachinas-sim's own events: pick, pull, release, tap.
//
// The match is played five times (each run must give the same dump) and the
// fastest run is reported, which stands for the machine undisturbed.
// Printed:
//   the level and the work done: launches armed, abilities heard, frames;
//   CPU time per frame (this thread's): median and worst;
//   the physics step per frame in play, that is from 2.5 s when the physics
//   runs on its fixed step: Box2D's step and the engine's work around it
//   (bodies following objects, force fields, objects following bodies, the
//   trigger pass), without the delivery of the events to the components;
//   and its share of the frame in play and over the whole run with the
//   level's build (when the world stands still);
//   the game's own time per frame in play, everything outside the physics
//   step: the components' contact and trigger hooks (the game's rules
//   reacting to impacts), input, the components' first-frame and per-frame
//   steps, routines, tweens, destructions, drawing and sound; with the
//   hooks' part of it, and its share;
//   the run's speed against real time (match seconds per CPU second);
//   a digest of the run's dump, equal wherever the same match was played
//   (to compare builds).
// The split inside a frame is read on the steady clock; the frames' CPU
// time on the thread's CPU clock. A frame whose steady span is longer than
// its CPU span had the thread taken off the processor, which the steady
// clock would put in whatever phase was running: such frames are left out
// of the shares, and counted.
// Exit status 1 if an ability did not fire or the game's own time per frame
// in play is above 10 us (a frame's budget at 60 frames a second is 16,667).
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/physics/physics_system.h"
#include "runner/match_sim.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 5;
// The game's own time per frame in play may be at most this (microseconds).
constexpr double kGameTargetUs = 10;

double CpuNow() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The split inside a frame is read on the steady clock, which costs a few
// nanoseconds; the thread's CPU clock is a system call, read only around
// the frame, outside the split.
double SteadyNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Added after every other module: its physics hook runs right when the
// physics phase of the frame has ended. The physics facility tells it
// around each delivery of events, whose time it sums for the frame.
class PhysicsEnd : public engine::FrameModule, public engine::DeliveryObserver {
 public:
  explicit PhysicsEnd(engine::PhysicsSystem& physics) : physics_(physics) { physics_.SetDeliveryObserver(this); }
  ~PhysicsEnd() override { physics_.SetDeliveryObserver(nullptr); }
  double at = 0, hooks = 0;
  void PhysicsPhase(float) override { at = SteadyNow(); }
  void DeliveryBegins() override { deliveryStart_ = SteadyNow(); }
  void DeliveryEnds() override { hooks += SteadyNow() - deliveryStart_; }

 private:
  engine::PhysicsSystem& physics_;
  double deliveryStart_ = 0;
};

int HeaviestLevel(const LoadedGame& game) {
  int best = 1;
  std::size_t most = 0;
  const auto& niveles = game.content->contenedorDatos.niveles;
  for (std::size_t i = 0; i < niveles.size(); ++i) {
    const NivelesSo& n = niveles[i];
    const std::size_t objects = n.posicionesBloques.size() + n.posicionesEnemigos.size() + n.posicionesTanques.size() +
                                n.posicionesGlobos.size() + n.posicionesObjectosExtras.size() +
                                n.posicionesGrassInteractives.size();
    if (objects > most) {
      most = objects;
      best = static_cast<int>(i) + 1;
    }
  }
  return best;
}

// Launch k (type k) picked through its card at 3 + 3 k s (the card bar is
// back 2.2 s after a throw), pulled back low toward the structure,
// released, and tapped 0.6 s later.
std::string FiveLaunches() {
  std::string text;
  for (int k = 0; k < 5; ++k) {
    const double t = 3 + 3 * k;
    char line[160];
    std::snprintf(line, sizeof line, "%.2f pick %d\n%.2f drag -3.4 -0.85\n%.2f release\n%.2f tap\n", t, k, t + 0.1,
                  t + 0.5, t + 1.1);
    text += line;
  }
  return text;
}

// NOLINTNEXTLINE(bugprone-exception-escape): a record of vectors, copied outside any frame
struct Figures {
  std::vector<double> frames;  // CPU seconds per frame
  double cpu = 0;              // their sum
  // Steady-clock sums: all frames, the physics step in them; and the same
  // for the frames of play (the physics on its fixed step, from 2.5 s),
  // with the contact and trigger hooks in play.
  double wall = 0, physics = 0, playWall = 0, playPhysics = 0, playHooks = 0;
  int playFrames = 0;    // frames in the play sums
  int offProcessor = 0;  // frames left out of the sums above
  nlohmann::ordered_json dump;
};

Figures RunMatch(const SimOptions& options) {
  Figures f;
  std::string error;
  std::unique_ptr<MatchSim> sim = MatchSim::Open(options, error);
  if (!sim) {
    std::fprintf(stderr, "bench_flight_match: %s\n", error.c_str());
    std::exit(1);
  }
  // A player whose level unlocks every type, with two cards of each, read
  // by the deck's deal on the first frame.
  DatosManager& player = sim->Game().datosSO.datosManager;
  player.nivel = 15;
  for (int tipo = 1; tipo < 5; ++tipo) player.cantidadCartas[static_cast<std::size_t>(tipo)] = 2;
  engine::PhysicsSystem& physics = *sim->Headless().physics;
  PhysicsEnd& probe = sim->Headless()->AddModule<PhysicsEnd>(physics);
  const double frameTime = sim->Headless().backend->FrameTime();
  while (sim->EventError().empty() && sim->Clock() < options.seconds - frameTime * 1e-3) {
    const bool play = physics.Mode() == SimulationMode::Fixed;
    const double cpuStart = CpuNow();
    const double start = SteadyNow();
    probe.at = start;
    probe.hooks = 0;
    sim->Step();
    const double end = SteadyNow();
    f.frames.push_back(CpuNow() - cpuStart);
    if (end - start > f.frames.back()) {
      ++f.offProcessor;
      continue;
    }
    const double step = probe.at - start - probe.hooks;
    f.wall += end - start;
    f.physics += step;
    if (play) {
      f.playWall += end - start;
      f.playPhysics += step;
      f.playHooks += probe.hooks;
      ++f.playFrames;
    }
  }
  if (!sim->EventError().empty()) {
    std::fprintf(stderr, "bench_flight_match: %s\n", sim->EventError().c_str());
    std::exit(1);
  }
  for (double c : f.frames) f.cpu += c;
  f.dump = sim->Dump();
  return f;
}

// FNV-1a of the dump's text.
std::uint64_t Digest(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

int Heard(const nlohmann::ordered_json& dump, int number) {
  int n = 0;
  for (const auto& s : dump["sounds"]) n += s["list"] == "AudioEfectos" && s["number"] == number;
  return n;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): what bad input raises is caught where it is read
int main(int argc, char** argv) {
  int level = 0;
  if (argc == 3 && std::string(argv[1]) == "--level" && std::atoi(argv[2]) > 0) {
    level = std::atoi(argv[2]);
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: bench_flight_match [--level N]\n");
    return 2;
  }
  char pattern[] = "/tmp/tirachinas-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path root = pattern;
  fs::create_directories(root / "data");

  SimOptions options;
  options.dataDir = (root / "data").string();
  options.seconds = 20;
  options.events = ParseEvents(FiveLaunches(), "five launches").events;
  {
    GameResult probe = LoadGame(options.contentDir);
    if (!probe.ok()) {
      std::fprintf(stderr, "bench_flight_match: %s\n", probe.error.c_str());
      return 1;
    }
    options.level = level > 0 ? level : HeaviestLevel(*probe.game);
    if (options.level > probe.game->LevelCount()) {
      std::fprintf(stderr, "bench_flight_match: --level %d: the content has %d levels\n", level,
                   probe.game->LevelCount());
      return 2;
    }
  }
  // The same match several times; the fastest run stands for the machine
  // undisturbed.
  Figures best;
  for (int round = 0; round < kRounds; ++round) {
    Figures f = RunMatch(options);
    if (round > 0 && f.dump.dump() != best.dump.dump()) {
      std::fprintf(stderr, "bench_flight_match: round %d played a different match\n", round);
      return 1;
    }
    if (round == 0 || f.cpu < best.cpu) best = std::move(f);
  }
  fs::remove_all(root);

  int abilities = 0;
  for (int number : {18, 19, 20, 21, 2}) abilities += Heard(best.dump, number) > 0;
  std::vector<double> sorted = best.frames;
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted[sorted.size() / 2], worst = sorted.back();
  const double gameShare = 1 - best.playPhysics / best.playWall;
  const double frames = std::max(best.playFrames, 1);
  const double physicsUs = best.playPhysics / frames * 1e6;
  const double gameUs = (best.playWall - best.playPhysics) / frames * 1e6;
  std::printf(
      "level %d, the fastest of %d identical runs: %d launches armed, %d of 5 abilities fired, "
      "%zu frames of 1/60 s, %llu scene objects\n",
      best.dump["nivel"].get<int>(), kRounds, Heard(best.dump, 1), abilities, best.frames.size(),
      static_cast<unsigned long long>(best.dump["instantiated"].get<std::uint64_t>()));
  std::printf("CPU time per frame: median %.3f ms, worst %.3f ms\n", median * 1e3, worst * 1e3);
  std::printf(
      "physics step (without delivering its events) in play: %.2f us per frame, %.1f%% of the frame; "
      "%.1f%% over the whole run with the build\n",
      physicsUs, best.playPhysics / best.playWall * 100, best.physics / best.wall * 100);
  std::printf(
      "game's own in play: %.2f us per frame (target at most %.0f us), %.1f%% of the frame, of which the "
      "contact and trigger hooks %.2f us\n",
      gameUs, kGameTargetUs, gameShare * 100, best.playHooks / frames * 1e6);
  std::printf("frames taken off the processor, left out of the shares: %d\n", best.offProcessor);
  std::printf("speed: %.1fx real time (%.2f s of match in %.3f s of CPU)\n", options.seconds / best.cpu,
              options.seconds, best.cpu);
  std::printf("dump digest: %016llx\n", static_cast<unsigned long long>(Digest(best.dump.dump())));
  return abilities == 5 && gameUs <= kGameTargetUs ? 0 : 1;
}
