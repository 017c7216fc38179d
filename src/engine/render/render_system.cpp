#include "engine/render/render_system.h"

#include <algorithm>

#include "platform/drawable.h"

Drawable::Drawable() {
  if (engine::RenderSystem* render = engine::CurrentRenderSystem()) render->AddDrawable(*this);
}

Drawable::Drawable(SamplesEveryFrame) : samples_(true) {
  if (engine::RenderSystem* render = engine::CurrentRenderSystem()) render->AddDrawable(*this);
}

Drawable::~Drawable() {
  // The pointer is set by AddDrawable and cleared when the module goes first, so a drawable can
  // safely end after it.
  if (registry_) registry_->RemoveDrawable(*this);
}

namespace engine {

RenderSystem* CurrentRenderSystem() {
  return Runtime::HasCurrent() ? Runtime::Current().Find<RenderSystem>() : nullptr;
}

std::optional<Vec2> MainCameraScreenToWorld(Vec2 screen) {
  Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  // The distance from the camera to the plane z = 0, for a camera looking towards positive z: at z
  // = -10 it is 10. A camera on or beyond the plane yields no point.
  float depth = -camera->Object().Position().z;
  if (depth <= 0) return std::nullopt;
  return camera->ScreenToWorldPoint(Vec3(screen, depth)).xy();
}

RenderSystem::RenderSystem() = default;

// Drawables that outlive the module (made outside any scene) must not call
// back into it.
RenderSystem::~RenderSystem() {
  // The set holds Component pointers, but only AddDrawable inserts into it, so the cast down is
  // valid for each entry.
  for (const Component* c : drawables_) static_cast<Drawable*>(const_cast<Component*>(c))->registry_ = nullptr;
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }

void RenderSystem::RequestResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) return;
  if (backend_) {
    // With a backend the stored screen size is not touched here; without one the request takes
    // effect at once.
    backend_->RequestResolution(width, height, fullScreen);
  } else {
    screen_.SetSize(width, height);
    screen_.fullScreen = fullScreen;
  }
}

int RenderSystem::AddOverlaySource(OverlaySource source) {
  int key = nextOverlayKey_++;
  overlays_.emplace_back(key, std::move(source));
  return key;
}

void RenderSystem::RemoveOverlaySource(int key) {
  std::erase_if(overlays_, [key](const auto& entry) { return entry.first == key; });
}

TextureId RenderSystem::CreateTexture(int width, int height, const std::uint8_t* rgba) {
  if (backend_) return backend_->CreateTexture(width, height, rgba);
  // Counting starts at 0, so these ids pass IsValid although no pixels stand behind them.
  return TextureId{nextTexture_++};
}

void RenderSystem::UpdateTexture(TextureId texture, int x, int y, int width, int height, const std::uint8_t* rgba) {
  if (backend_ && texture.IsValid()) backend_->UpdateTexture(texture, x, y, width, height, rgba);
}

void RenderSystem::DestroyTexture(TextureId texture) {
  if (backend_ && texture.IsValid()) backend_->DestroyTexture(texture);
}

void RenderSystem::AddCamera(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void RenderSystem::RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }

void RenderSystem::AddDrawable(Drawable& drawable) {
  drawables_.insert(&drawable);
  drawable.registry_ = this;
  orderStale_ = true;
}

void RenderSystem::RemoveDrawable(Drawable& drawable) {
  drawables_.erase(&drawable);
  // The ordered lists may still hold the freed drawable, so they must be rebuilt before they are
  // next read; Gather and DrawPhase check for that.
  orderStale_ = true;
}

void RenderSystem::BeforeFreeComponent(Component& component) {
  if (auto* camera = dynamic_cast<Camera*>(&component)) RemoveCamera(*camera);
}

// The flag covers drawables made or freed, the version number covers changes to the hierarchy
// itself.
bool RenderSystem::OrderIsStale() const { return orderStale_ || orderedHierarchy_ != HierarchyVersion(); }

// Every registered drawable of the active scene in the order of a depth-first
// walk (roots in order, children in sibling order, components in the order
// they were added), inactive objects included, so that activation never
// asks for a new walk.
void RenderSystem::OrderDrawables() {
  ordered_.clear();
  sampled_.clear();
  orderStale_ = false;
  orderedHierarchy_ = HierarchyVersion();
  if (!Runtime::HasCurrent()) return;
  for (SceneObject* root : Runtime::Current().Scenes().Active().Roots()) Walk(*root);
}

void RenderSystem::Walk(SceneObject& object) {
  for (const auto& c : object.Components()) {
    // Membership in the registry is what proves that the component is a Drawable, so this test
    // must precede the cast.
    if (!drawables_.contains(c.get())) continue;
    auto* d = static_cast<Drawable*>(c.get());
    ordered_.push_back(d);
    if (d->samples_) sampled_.push_back(d);
  }
  for (SceneObject* child : object.Children()) Walk(*child);
}

void RenderSystem::Gather() {
  // Empties the previous frame, which ends the validity of pointers taken from LastFrame().
  list_.Clear();
  list_.screenWidth = screen_.width;
  list_.screenHeight = screen_.height;

  for (Camera* camera : Camera::AllByDepth()) {
    CameraPass& pass = list_.passes.emplace_back();
    pass.camera = camera;
    pass.depth = camera->Depth();
    pass.pixelRect = camera->PixelRect();
    pass.clear = camera->ClearFlags();
    pass.clearColor = camera->BackgroundColor();
    pass.drawsWorld = camera->CullingMask() != 0;
    camera->ViewProjection(pass.viewProjection);
  }

  if (OrderIsStale()) OrderDrawables();
  for (Drawable* d : ordered_) {
    // Tested on every frame because the cached order includes disabled drawables and inactive
    // objects.
    if (!d->Enabled() || !d->Object().ActiveInHierarchy()) continue;
    // Sampling comes before AppendTo so that the items show this frame's state.
    if (d->samples_) d->Sample();
    d->AppendTo(list_);
  }
  list_.order.resize(list_.world.size());
  for (std::uint32_t i = 0; i < list_.order.size(); ++i) list_.order[i] = i;
  // Sorts indices and leaves the items in place. Sorting orders 5, 0, 5 give the order 1, 0, 2:
  // the stable sort keeps the two equal items in walk order.
  std::stable_sort(list_.order.begin(), list_.order.end(), [this](std::uint32_t a, std::uint32_t b) {
    return list_.world[a].sortingOrder < list_.world[b].sortingOrder;
  });

  // A source may add or remove sources while it runs; work on a copy.
  auto sources = overlays_;
  // A source added during this loop is first called by the next Gather.
  for (auto& [key, source] : sources) source(list_);
}

void RenderSystem::DrawPhase() {
  if (!backend_ && !keepDrawList_) {
    // Nobody draws the frame; what drawables keep from frame to frame still
    // moves on.
    if (OrderIsStale()) OrderDrawables();
    for (Drawable* d : sampled_)
      if (d->Enabled() && d->Object().ActiveInHierarchy()) d->Sample();
    return;
  }
  Gather();
  if (backend_) backend_->Present(list_);
  // Also counts frames that were only kept, without a backend; a direct call to Gather does not
  // count.
  ++framesDrawn_;
}

}  // namespace engine
