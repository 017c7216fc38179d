// The headless frame of a match at rest (level 1 of the game's content, 20 s
// in, every block and enemy standing still), with and without the draw list
// gathered, in one process on the same match: blocks of frames in turn, one
// gathering the list as a window would, one as a headless run does (nobody
// reads the list, so nothing is gathered).
//
// Printed: the median cost of a frame in each way over the blocks, the
// gathering alone (called on its own as often), their ratio, the items a
// gathered frame holds, and a digest of the position of every object with
// a body (blocks, enemies, the slingshot's parts) at the start of each
// block: one value for all of them shows that both ways ran the same
// resting scene. The backdrop's clouds drift whatever the physics does, so
// they are left out of it.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/headless/headless_runtime.h"
#include "engine/render/render_system.h"
#include "platform/files.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "runner/open_match.h"
#include "scenes/game_setup.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBlocks = 10;
constexpr int kFramesPerBlock = 300;

// The world position of every object with a body, rounded to a thousandth
// of a unit.
std::uint64_t PositionDigest(const Scene& scene) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&](std::int64_t v) { h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ull; };
  for (const auto& o : scene.Objects()) {
    if (!o->GetComponent<Rigidbody>()) continue;
    const Vec3 p = o->Position();
    mix(std::llround(p.x * 1000));
    mix(std::llround(p.y * 1000));
    mix(std::llround(o->Rotation() * 1000));
  }
  return h;
}

double MicrosecondsPerFrame(engine::Runtime& rt) {
  const auto start = Clock::now();
  rt.RunFrames(kFramesPerBlock);
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kFramesPerBlock;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  // The start scene reads and writes the player's files: a folder of the
  // benchmark's own.
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "bench_match_rest";
  std::filesystem::create_directories(data);
  Files::SetPersistentDataPath(data.string());
  GameResult loaded = LoadGame(TIRACHINAS_CONTENT_DIR);
  if (!loaded.ok()) {
    std::fprintf(stderr, "bench_match_rest: %s\n", loaded.error.c_str());
    return 1;
  }
  engine::HeadlessRuntime rt = engine::MakeHeadlessRuntime();
  RegisterScenes(*loaded.game);
  OpenMatch(*rt, 1);
  rt->RunForSeconds(20);

  std::size_t bodies = 0;
  for (const auto& o : rt->Scenes().Active().Objects()) bodies += o->GetComponent<Rigidbody>() != nullptr;
  std::vector<double> gathered, skipped;
  std::set<std::uint64_t> digests;
  std::size_t items = 0;
  for (int b = 0; b < kBlocks; ++b) {
    digests.insert(PositionDigest(rt->Scenes().Active()));
    rt.render->KeepDrawList(true);
    gathered.push_back(MicrosecondsPerFrame(*rt));
    items = rt.render->LastFrame().world.size() + rt.render->LastFrame().overlay.size();
    digests.insert(PositionDigest(rt->Scenes().Active()));
    rt.render->KeepDrawList(false);
    skipped.push_back(MicrosecondsPerFrame(*rt));
  }
  // The gathering alone, as a window's drawing phase does it every frame.
  std::vector<double> gatherOnly;
  for (int b = 0; b < kBlocks; ++b) {
    const auto start = Clock::now();
    for (int i = 0; i < kFramesPerBlock; ++i) rt.render->Gather();
    gatherOnly.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kFramesPerBlock);
  }
  const double g = Median(gathered), s = Median(skipped);
  std::printf("match_rest: level 1 at rest, %d blocks of %d frames each way\n", kBlocks, kFramesPerBlock);
  std::printf("  frame with the draw list gathered: %.1f us (%zu items a frame)\n", g, items);
  std::printf("  frame with nothing gathered:       %.1f us\n", s);
  std::printf("  the draw list gathered alone:      %.2f us\n", Median(gatherOnly));
  std::printf("  gathering's share of a frame: %.0f%%; frame cost ratio gathered/not: %.2f\n", 100 * (g - s) / g,
              g / s);
  std::printf("  position digests of the %zu bodies over the blocks: %zu distinct (1: the same resting scene)\n",
              bodies, digests.size());
  rt.runtime.reset();
  return 0;
}
