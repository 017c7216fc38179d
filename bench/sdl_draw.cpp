// Drawing cost of a busy frame through the OpenGL renderer (on SDL's
// offscreen driver unless SDL_VIDEODRIVER says otherwise): 2000 sprites of
// one atlas, a 400-point spline terrain and 300 interface widgets (images,
// buttons and labels on one canvas). Prints the CPU time per frame (the main
// thread's own, and the whole process's, which includes Mesa's software
// rasteriser threads), the main thread's time to gather the draw list alone,
// and the draw calls of a frame; the draw calls must stay under 30.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/time.h"

#include "engine/render/render_system.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/windowed_runtime.h"
#include "platform/camera.h"
#include "platform/sprite.h"
#include "platform/terrain.h"
#include "platform/ui.h"

namespace {
double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}
}  // namespace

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
  // 300 widgets: 200 images, 50 buttons (each an image with a button) and
  // 50 labels, in a grid over the lower part of the screen.
  SceneObject& canvasObject = scene.CreateObject("canvas");
  canvasObject.AddComponent<Canvas>().SetReferenceResolution({1280, 720});
  for (int i = 0; i < 300; ++i) {
    SceneObject& w = scene.CreateObject("w", &canvasObject);
    auto& rect = w.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta({36, 36});
    rect.SetAnchoredPosition({static_cast<float>(i % 30) * 40.f + 20, static_cast<float>(i / 30) * 40.f + 20});
    if (i % 6 == 5) {
      auto& label = w.AddComponent<Text>();
      label.SetText(std::to_string(i));
      label.SetFontSize(20);
    } else {
      auto& image = w.AddComponent<Image>();
      image.SetSprite(sprites[i % 4]);
      image.SetColor({1, 1, 1, 0.9f});
      if (i % 6 == 4) w.AddComponent<Button>().SetTargetGraphic(&image);
    }
  }

  wr.runtime->RunFrames(10);  // images loaded, buffers sized
  const int frames = 200;
  std::clock_t cpu0 = std::clock();
  double thread0 = ThreadCpuMs();
  auto wall0 = std::chrono::steady_clock::now();
  wr.runtime->RunFrames(frames);
  double threadMs = (ThreadCpuMs() - thread0) / frames;
  double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC / frames;
  double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count() / frames;
  int calls = wr.renderer->LastDrawCalls();
  // The gathering of the draw list alone (the walk over the drawables and
  // their geometry, the sort, the interface), as the drawing phase does it.
  double gather0 = ThreadCpuMs();
  for (int i = 0; i < frames; ++i) wr.render->Gather();
  double gatherMs = (ThreadCpuMs() - gather0) / frames;
  std::printf("sdl_draw: 2000 sprites, 400-point terrain, 300 widgets\n");
  std::printf("  CPU time per frame, main thread: %.2f ms\n", threadMs);
  std::printf("  CPU time per frame, whole process: %.2f ms (wall %.2f ms, Mesa software GL included)\n", cpuMs,
              wallMs);
  std::printf("  draw list gathered per frame: %.3f ms\n", gatherMs);
  std::printf("  draw calls per frame: %d (limit 30)\n", calls);
  std::printf("  world items: %zu, vertices: %zu\n", wr.render->LastFrame().world.size(),
              wr.render->LastFrame().vertices.size());
  return calls < 30 ? 0 : 1;
}
