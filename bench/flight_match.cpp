// A match of five launches headless, one of each ability (boost, split,
// scatter, spin, explosion), on the heaviest of the match test levels
// (tests/data/match/levels, the one with the most objects), played through
// tirachinas-sim's own events: pick, pull, release, tap.
//
// The match is played five times (each run must give the same dump) and the
// fastest run is reported, which stands for the machine undisturbed.
// Printed:
//   the level and the work done: launches armed, abilities heard, frames;
//   CPU time per frame (this thread's): median and worst;
//   the share of the frame in the physics step in play, that is from 2.5 s
//   when the physics runs on its fixed step, and over the whole run with
//   the level's build (when the world stands still): Box2D's step and the
//   engine's work around it (bodies following objects, force fields,
//   objects following bodies, the trigger pass), without the delivery of
//   the events to the components; Box2D's own world step alone;
//   the game's own share in play, everything outside the physics step: the
//   components' contact and trigger hooks (the game's rules reacting to
//   impacts), input, the components' first-frame and per-frame steps,
//   routines, tweens, destructions, drawing and sound; with the hooks' part
//   of it;
//   the run's speed against real time (match seconds per CPU second);
//   a digest of the run's dump, equal wherever the same match was played
//   (to compare builds).
// The split inside a frame is read on the steady clock; the frames' CPU
// time on the thread's CPU clock. A frame whose steady span is longer than
// its CPU span had the thread taken off the processor, which the steady
// clock would put in whatever phase was running: such frames are left out
// of the shares, and counted.
// Exit status 1 if an ability did not fire or the game's share in play is
// above 25%.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/physics/physics_system.h"
#include "runner/match_sim.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 5;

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

// The game's content with the match test levels in place of its own.
fs::path TestContent(const fs::path& root) {
  const fs::path content = root / "content";
  fs::create_directories(content / "levels");
  for (const auto& e : fs::directory_iterator(TIRACHINAS_CONTENT_DIR))
    if (e.path().extension() == ".json") fs::copy_file(e.path(), content / e.path().filename());
  fs::create_directory_symlink(fs::path(TIRACHINAS_CONTENT_DIR) / "art", content / "art");
  int candies = 0;
  for (const auto& e : fs::directory_iterator(fs::path(TIRACHINAS_TEST_DATA_DIR) / "match" / "levels")) {
    fs::copy_file(e.path(), content / "levels" / e.path().filename());
    candies += static_cast<int>(nlohmann::json::parse(std::ifstream(e.path()))["posicionesObjectosExtras"].size());
  }
  nlohmann::json catalogue = nlohmann::json::parse(std::ifstream(content / "contenedor_datos.json"));
  catalogue["cantidaCaramelosTotal"] = candies;
  std::ofstream(content / "contenedor_datos.json", std::ios::trunc) << catalogue.dump(1);
  return content;
}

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

struct Figures {
  std::vector<double> frames;  // CPU seconds per frame
  double cpu = 0;              // their sum
  // Steady-clock sums: all frames, the physics step in them; and the same
  // for the frames of play (the physics on its fixed step, from 2.5 s),
  // with the contact and trigger hooks in play.
  double wall = 0, physics = 0, playWall = 0, playPhysics = 0, playHooks = 0;
  double box2d = 0, oneStepWall = 0;  // Box2D's step, and the frames it was summed over
  int offProcessor = 0;               // frames left out of the sums above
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
    const int steps = physics.StepCount();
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
    }
    // Box2D's profile covers the last step; frames of one step are summed.
    if (physics.StepCount() - steps == 1) {
      f.box2d += physics.World().GetProfile().step * 1e-3;
      f.oneStepWall += end - start;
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

int main() {
  char pattern[] = "/tmp/tirachinas-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path root = pattern;
  fs::create_directories(root / "data");

  SimOptions options;
  options.contentDir = TestContent(root).string();
  options.dataDir = (root / "data").string();
  options.seconds = 20;
  options.events = ParseEvents(FiveLaunches(), "five launches").events;
  {
    GameResult probe = LoadGame(options.contentDir);
    if (!probe.ok()) {
      std::fprintf(stderr, "bench_flight_match: %s\n", probe.error.c_str());
      return 1;
    }
    options.level = HeaviestLevel(*probe.game);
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
  std::printf(
      "level %d, the fastest of %d identical runs: %d launches armed, %d of 5 abilities fired, "
      "%zu frames of 1/60 s, %llu scene objects\n",
      best.dump["nivel"].get<int>(), kRounds, Heard(best.dump, 1), abilities, best.frames.size(),
      static_cast<unsigned long long>(best.dump["instantiated"].get<std::uint64_t>()));
  std::printf("CPU time per frame: median %.3f ms, worst %.3f ms\n", median * 1e3, worst * 1e3);
  std::printf(
      "physics step (without delivering its events): %.1f%% of the frame time in play, %.1f%% over the "
      "whole run with the build; Box2D's world step alone %.1f%%\n",
      best.playPhysics / best.playWall * 100, best.physics / best.wall * 100,
      best.box2d / std::max(best.oneStepWall, 1e-9) * 100);
  std::printf(
      "game's own share in play: %.1f%% (target at most 25%%), of which the contact and trigger hooks "
      "%.1f%%\n",
      gameShare * 100, best.playHooks / best.playWall * 100);
  std::printf("frames taken off the processor, left out of the shares: %d\n", best.offProcessor);
  std::printf("speed: %.1fx real time (%.2f s of match in %.3f s of CPU)\n", options.seconds / best.cpu,
              options.seconds, best.cpu);
  std::printf("dump digest: %016llx\n", static_cast<unsigned long long>(Digest(best.dump.dump())));
  return abilities == 5 && gameShare <= 0.25 ? 0 : 1;
}
