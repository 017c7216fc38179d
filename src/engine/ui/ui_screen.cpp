/*
 * Reads the size from the current drawing facility at each call, so callers see a resize at once,
 * and uses the stored fallback only without one.
 */
#include "engine/ui/ui_screen.h"

#include "engine/render/render_system.h"

namespace engine {
namespace {
Vec2 fallback{1920, 1080};
}

Vec2 UiScreenSize() {
  if (RenderSystem* render = CurrentRenderSystem()) {
    const ScreenState& s = render->Screen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
  }
  return fallback;
}

void SetUiFallbackScreenSize(Vec2 size) { fallback = size; }
}  // namespace engine
