// A runtime with only the tween facility, stepping 1/8 s per frame so that
// the times of the tests add up exactly.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/tween/tween_system.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/tween.h"

class TweenTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.125f;

  engine::Runtime runtime{std::make_unique<engine::FixedStepBackend>(kFrame)};
  engine::TweenSystem& system = runtime.AddModule<engine::TweenSystem>();
  Scene& scene = runtime.Scenes().Active();

  void Frames(int n) { runtime.RunFrames(n); }
  // Runs frames until `seconds` of game time have passed.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  // A float owned by the test, tweened through getter and setter.
  TweenHandle FloatTween(float& value, float to, float seconds) {
    return Tween::Float([&value] { return value; }, [&value](float v) { value = v; }, to, seconds);
  }

  std::vector<std::string> log;
  auto Note(std::string what) {
    return [this, what = std::move(what)] { log.push_back(what); };
  }
};
