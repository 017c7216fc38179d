// The drawing facility: an engine::FrameModule whose DrawPhase, the last
// phase of a frame, gathers the draw list and hands it to the backend.
//
// Each frame, in this order:
//   1. the screen size is taken (the window backend keeps it up to date);
//   2. the camera passes are made from every enabled camera on an active
//      object, by depth (platform/camera.h);
//   3. every enabled drawable on an object active in the hierarchy appends
//      its items, in the order of a depth-first walk of the active scene
//      (platform/drawable.h); they are sorted by sorting order, keeping the
//      walk's order among equals;
//   4. overlay sources run in the order they were added (the interface);
//   5. the backend presents the list (none: the list is only kept).
// The list stays readable through LastFrame() until the next DrawPhase.
//
// Nobody to draw for: with no backend the phase gathers nothing unless
// KeepDrawList(true) asked for the list (tests that read LastFrame()), so a
// headless run that only simulates spends nothing on drawing; only the
// drawables that keep state in the drawing phase (trails) take their sample.
//
// Drawables: each registers itself with the module when it is made and
// leaves when it goes. The module keeps those of the active scene in the
// walk's order and walks the scene again only when that order may have
// changed (a drawable made or freed, engine::HierarchyVersion moved).
//
// Ownership: the runtime owns the module; the module owns the backend given
// to SetBackend. Overlay sources are owned by whoever added them and must be
// removed (RemoveOverlaySource) before they go.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"
#include "engine/scene/runtime.h"

class Drawable;

namespace engine {

struct ScreenState {
  int width = 1920;
  int height = 1080;
  float dpi = 0;  // Screen::Dpi: 0 when the display does not say
  bool fullScreen = false;
  int resizeCount = 0;                      // Screen::ResizeCount
  int maxDrawWidth = 0, maxDrawHeight = 0;  // Screen::SetMaxDrawingSize; 0: no cap

  // Takes a new size, counting it when it differs.
  void SetSize(int w, int h) {
    if (w == width && h == height) return;
    width = w;
    height = h;
    ++resizeCount;
  }
};

class RenderSystem : public FrameModule {
 public:
  RenderSystem();
  ~RenderSystem() override;

  void DrawPhase() override;
  void BeforeFreeComponent(Component& component) override;

  void SetBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend* Backend() const { return backend_.get(); }

  ScreenState& Screen() { return screen_; }
  const ScreenState& Screen() const { return screen_; }
  void RequestResolution(int width, int height, bool fullScreen);

  using OverlaySource = std::function<void(DrawList&)>;
  // Returns a key for RemoveOverlaySource.
  int AddOverlaySource(OverlaySource source);
  void RemoveOverlaySource(int key);

  // Run-time textures (through the backend; headless gives ids that draw
  // nothing).
  TextureId CreateTexture(int width, int height, const std::uint8_t* rgba = nullptr);
  void UpdateTexture(TextureId texture, int x, int y, int width, int height, const std::uint8_t* rgba);
  void DestroyTexture(TextureId texture);

  // Cameras register themselves while enabled and active.
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);
  const std::vector<Camera*>& Cameras() const { return cameras_; }

  const DrawList& LastFrame() const { return list_; }
  int FramesDrawn() const { return framesDrawn_; }
  // Gather the list every frame even with no backend to present it.
  void KeepDrawList(bool keep) { keepDrawList_ = keep; }

  // Builds the draw list for the active scene without presenting it.
  void Gather();

  // Called by Drawable's constructor and destructor.
  void AddDrawable(Drawable& drawable);
  void RemoveDrawable(Drawable& drawable);

 private:
  bool OrderIsStale() const;
  void OrderDrawables();
  void Walk(SceneObject& object);

  std::unique_ptr<RenderBackend> backend_;
  ScreenState screen_;
  DrawList list_;
  std::vector<Camera*> cameras_;  // registration (creation) order
  std::vector<std::pair<int, OverlaySource>> overlays_;
  int nextOverlayKey_ = 1;
  int nextTexture_ = 0;
  int framesDrawn_ = 0;
  bool keepDrawList_ = false;
  std::unordered_set<const Component*> drawables_;  // every registered drawable
  std::vector<Drawable*> ordered_;                  // those of the active scene in walk order
  std::vector<Drawable*> sampled_;                  // those of them made with SamplesEveryFrame
  bool orderStale_ = true;
  std::uint64_t orderedHierarchy_ = 0;
};

// The module of the current runtime, or nullptr when it has none.
RenderSystem* CurrentRenderSystem();

// The point of the play plane (z = 0) under a screen pixel as the main
// camera sees it, or none without a camera: the conversion the input
// facility's screenToWorld hook wants.
std::optional<Vec2> MainCameraScreenToWorld(Vec2 screen);

}  // namespace engine
