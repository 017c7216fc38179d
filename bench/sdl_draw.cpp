// Drawing cost of a busy frame through the OpenGL renderer (on SDL's
// offscreen driver unless SDL_VIDEODRIVER says otherwise): 2000 sprites of
// one atlas, a 400-point spline terrain and 300 interface quads submitted
// through the overlay path the widgets use. Prints the CPU time per frame
// and the draw calls of a frame; the draw calls must stay under 30.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cmath>
#include <string>

#include "platform/time.h"

#include "engine/render/render_system.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/windowed_runtime.h"
#include "platform/camera.h"
#include "platform/sprite.h"
#include "platform/terrain.h"

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  AssetRegistry& a = AssetRegistry::Get();
  const char* files[] = {"demo/crate.svg", "demo/ball.svg", "demo/sun.svg", "demo/spark.svg"};
  SpriteRef sprites[4];
  for (int i = 0; i < 4; ++i)
    sprites[i] = a.AddSprite({"bench" + std::to_string(i), files[i], {{"width", 0.6f}, {"height", 0.6f}}, {}});
  a.AddSprite({"bench_soil", "demo/soil.svg", {}, {}});
  a.AddSprite({"bench_edge", "demo/grass_edge.svg", {{"width", 4}, {"height", 1}}, {}});
  ShapeProfileRef profile = a.AddShapeProfile({"bench_ground", "", {}, {"bench_soil", "bench_edge"}});

  engine::WindowedOptions options;
  options.window.width = 1280;
  options.window.height = 720;
  options.window.hidden = true;
  options.fixedFrameTime = 1.f / 60.f;
  options.dataDir = "/tmp/tirachinas-bench";
  std::string error;
  engine::WindowedRuntime wr = engine::MakeWindowedRuntime(options, error);
  if (!wr.runtime) {
    std::fprintf(stderr, "bench_sdl_draw: %s\n", error.c_str());
    return 1;
  }
  Application::SetVSyncCount(0);
  Scene& scene = wr.runtime->Scenes().Active();
  SceneObject& cam = scene.CreateObject("cam");
  cam.SetPosition({0, 0, -10});
  cam.AddComponent<Camera>().SetFieldOfView(100);

  for (int i = 0; i < 2000; ++i) {
    SceneObject& o = scene.CreateObject("s");
    o.SetPosition({static_cast<float>(i % 50) * 0.8f - 20, static_cast<float>(i / 50) * 0.5f - 8, 0});
    o.SetRotation(static_cast<float>(i * 7 % 360));
    auto& r = o.AddComponent<SpriteRenderer>();
    r.SetSprite(sprites[i % 4]);
    r.SetSortingOrder(i % 3);
  }
  SceneObject& ground = scene.CreateObject("ground");
  auto& t = ground.AddComponent<TerrainRenderer>();
  t.SetProfile(profile);
  for (int i = 0; i < 400; ++i) {
    t.GetSpline().InsertPointAt(i, {static_cast<float>(i) * 0.2f - 40, -9 + std::sin(static_cast<float>(i) * 0.3f), 0});
    t.GetSpline().SetTangentMode(i, i % 3);
    t.GetSpline().SetRightTangent(i, {0.06f, 0.02f, 0});
    t.GetSpline().SetLeftTangent(i, {-0.06f, 0.03f, 0});
  }
  t.RebuildGeometry();
  wr.render->AddOverlaySource([&](engine::DrawList& list) {
    for (int i = 0; i < 300; ++i)
      list.AddOverlayRect({static_cast<float>(i % 30) * 40.f, static_cast<float>(i / 30) * 40.f, 36, 36},
                          sprites[i % 4], {1, 1, 1, 0.9f}, nullptr);
  });

  wr.runtime->RunFrames(10);  // images loaded, buffers sized
  const int frames = 200;
  std::clock_t cpu0 = std::clock();
  auto wall0 = std::chrono::steady_clock::now();
  wr.runtime->RunFrames(frames);
  double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC / frames;
  double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count() / frames;
  int calls = wr.renderer->LastDrawCalls();
  std::printf("sdl_draw: 2000 sprites, 400-point terrain, 300 overlay quads\n");
  std::printf("  CPU time per frame: %.2f ms (wall %.2f ms, Mesa software GL included)\n", cpuMs, wallMs);
  std::printf("  draw calls per frame: %d (limit 30)\n", calls);
  std::printf("  world items: %zu, vertices: %zu\n", wr.render->LastFrame().world.size(),
              wr.render->LastFrame().vertices.size());
  return calls < 30 ? 0 : 1;
}
