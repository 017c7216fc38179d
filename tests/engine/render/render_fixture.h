// A runtime with only the drawing facility, a 1920 x 1080 headless screen
// and a fresh asset registry.
#pragma once

#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/scene/runtime.h"
#include "platform/assets.h"
#include "platform/material.h"

// The runtime owns the render system, so render is a plain pointer valid as long as runtime. The
// asset registry is shared by the whole process and is therefore cleared before and after each
// test.
class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() {
    AssetRegistry::Get().Clear();
    Material::ResetAll();
    render = &runtime.AddModule<engine::RenderSystem>();
    render->KeepDrawList(true);
  }
  ~RenderFixture() override { AssetRegistry::Get().Clear(); }

  Scene& scene() { return runtime.Scenes().Active(); }
  SpriteRef Sprite(const std::string& name, float w = 1, float h = 1) {
    return AssetRegistry::Get().AddSprite({name, name + ".svg", {{"width", w}, {"height", h}}, {}});
  }
  // Runs one whole frame, so game time moves on with every call.
  const engine::DrawList& Frame() {
    runtime.RunFrame();
    return render->LastFrame();
  }

  engine::Runtime runtime;
  engine::RenderSystem* render = nullptr;
};
