// A runtime with the interface module and a canvas over a 1920 x 1080
// screen (reference resolution 1920 x 1080, so one canvas unit is a pixel
// unless a test changes the screen).
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "engine/ui/ui_screen.h"
#include "engine/ui/ui_system.h"
#include "platform/ui.h"

class UiTest : public ::testing::Test {
 protected:
  UiTest() : ui(runtime.AddModule<engine::UiSystem>()) {
    engine::SetUiFallbackScreenSize({1920, 1080});
    canvasObject = &Scene().CreateObject("canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
  }
  ~UiTest() override { engine::SetUiFallbackScreenSize({1920, 1080}); }

  ::Scene& Scene() { return SceneManager::ActiveScene(); }

  // An element with an image: centre-anchored, size w x h, at (x, y) from
  // the parent's centre.
  RectTransform& Element(const char* name, SceneObject* parent, Vec2 pos, Vec2 size, bool withImage = true) {
    SceneObject& o = Scene().CreateObject(name, parent ? parent : canvasObject);
    auto& rect = o.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(pos);
    if (withImage) o.AddComponent<Image>();
    return rect;
  }

  // The canvas centre in screen pixels for the default screen.
  static constexpr Vec2 kCentre{960, 540};

  engine::Runtime runtime;
  engine::UiSystem& ui;
  SceneObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

inline void ExpectNear(Vec2 actual, Vec2 expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
}
