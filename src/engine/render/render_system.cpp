#include "engine/render/render_system.h"

#include <algorithm>

#include "platform/drawable.h"

namespace engine {

RenderSystem* CurrentRenderSystem() {
  return Runtime::HasCurrent() ? Runtime::Current().Find<RenderSystem>() : nullptr;
}

std::optional<Vec2> MainCameraScreenToWorld(Vec2 screen) {
  Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  float depth = -camera->Object().Position().z;
  if (depth <= 0) return std::nullopt;
  return camera->ScreenToWorldPoint(Vec3(screen, depth)).xy();
}

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }

void RenderSystem::RequestResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) return;
  if (backend_) {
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
  return TextureId{nextTexture_++};
}

void RenderSystem::UpdateTexture(TextureId texture, int x, int y, int width, int height,
                                 const std::uint8_t* rgba) {
  if (backend_ && texture.IsValid()) backend_->UpdateTexture(texture, x, y, width, height, rgba);
}

void RenderSystem::DestroyTexture(TextureId texture) {
  if (backend_ && texture.IsValid()) backend_->DestroyTexture(texture);
}

void RenderSystem::AddCamera(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end())
    cameras_.push_back(&camera);
}

void RenderSystem::RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }

void RenderSystem::BeforeFreeComponent(Component& component) {
  if (auto* camera = dynamic_cast<Camera*>(&component)) RemoveCamera(*camera);
}

void RenderSystem::Walk(SceneObject& object) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& c : object.Components()) {
    auto* d = dynamic_cast<Drawable*>(c.get());
    if (d && d->Enabled()) d->AppendTo(list_);
  }
  for (SceneObject* child : object.Children()) Walk(*child);
}

void RenderSystem::Gather() {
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

  if (Runtime::HasCurrent()) {
    for (SceneObject* root : Runtime::Current().Scenes().Active().Roots()) Walk(*root);
  }
  list_.order.resize(list_.world.size());
  for (std::uint32_t i = 0; i < list_.order.size(); ++i) list_.order[i] = i;
  std::stable_sort(list_.order.begin(), list_.order.end(), [this](std::uint32_t a, std::uint32_t b) {
    return list_.world[a].sortingOrder < list_.world[b].sortingOrder;
  });

  // A source may add or remove sources while it runs; work on a copy.
  auto sources = overlays_;
  for (auto& [key, source] : sources) source(list_);
}

void RenderSystem::DrawPhase() {
  Gather();
  if (backend_) backend_->Present(list_);
  ++framesDrawn_;
}

}  // namespace engine
