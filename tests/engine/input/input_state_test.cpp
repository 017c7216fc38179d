#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_system.h"
#include "engine/scene/runtime.h"
#include "platform/input.h"

namespace {

using engine::InputEvent;

class InputStateTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  // The initializer calls into `runtime`, so `runtime` must stay declared above it.
  engine::InputSystem& input = runtime.AddModule<engine::InputSystem>();

  // Runs one frame in which `events` arrived.
  void Frame(const std::vector<InputEvent>& events = {}) {
    for (const InputEvent& e : events) input.Queue(e);
    runtime.RunFrame();
  }
};

void ExpectTouch(int index, int id, Vec2 position, Vec2 delta, TouchPhase phase) {
  SCOPED_TRACE(testing::Message() << "touch " << index);
  // An assertion here leaves only this helper, not the test. It keeps `GetTouch` from being called
  // with an index past the end.
  ASSERT_LT(index, Input::TouchCount());
  Touch t = Input::GetTouch(index);
  EXPECT_EQ(t.id, id);
  EXPECT_EQ(t.position, position);
  EXPECT_EQ(t.deltaPosition, delta);
  EXPECT_EQ(t.phase, phase);
}

TEST_F(InputStateTest, TouchesCarryPhasesAndMovementSinceLastFrame) {
  Frame({InputEvent::TouchDown(7, {100, 100})});
  ASSERT_EQ(Input::TouchCount(), 1);
  ExpectTouch(0, 7, {100, 100}, {}, TouchPhase::Began);

  // Two moves in one frame add up; a second finger comes in behind the first.
  Frame(
      {InputEvent::TouchMove(7, {105, 98}), InputEvent::TouchMove(7, {110, 95}), InputEvent::TouchDown(3, {300, 300})});
  ASSERT_EQ(Input::TouchCount(), 2);
  ExpectTouch(0, 7, {110, 95}, {10, -5}, TouchPhase::Moved);
  ExpectTouch(1, 3, {300, 300}, {}, TouchPhase::Began);

  Frame();
  ExpectTouch(0, 7, {110, 95}, {}, TouchPhase::Stationary);
  ExpectTouch(1, 3, {300, 300}, {}, TouchPhase::Stationary);

  Frame({InputEvent::TouchUp(7, {120, 90})});
  ASSERT_EQ(Input::TouchCount(), 2);
  ExpectTouch(0, 7, {120, 90}, {10, -5}, TouchPhase::Ended);

  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  ExpectTouch(0, 3, {300, 300}, {}, TouchPhase::Stationary);
}

TEST_F(InputStateTest, PinchMovementGivesTheZoomIncrement) {
  // Fingers 300 pixels apart spread to 400 in one frame.
  Frame({InputEvent::TouchDown(0, {500, 500}), InputEvent::TouchDown(1, {800, 500})});
  Frame({InputEvent::TouchMove(0, {450, 500}), InputEvent::TouchMove(1, {850, 500})});
  Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
  // Taking the deltas off gives last frame's points, 500 and 800, so `before` is (-300, 0). The
  // squares are 160000 now and 90000 before, and 70000 * 0.0001 = 7.
  Vec2 before = (a.position - a.deltaPosition) - (b.position - b.deltaPosition);
  float increment = ((a.position - b.position).SqrLength() - before.SqrLength()) * 0.0001f;
  EXPECT_FLOAT_EQ(increment, 7.f);
}

TEST_F(InputStateTest, MouseButtonsHaveOneFrameEdges) {
  // One frame: the events that arrive, then what button 0 (held, pressed, released) and button 1
  // (held) should read after it.
  struct Step {
    std::vector<InputEvent> events;
    bool held0, down0, up0, held1;
  };
  // The steps build on each other, so their order matters. Button 0 is pressed in frame 1 and let
  // go in frame 4, button 1 is pressed in frame 3 and let go in frame 6, and neither disturbs the
  // other while they overlap.
  const std::vector<Step> steps = {
      {{InputEvent::MouseDown(0, {10, 10})}, true, true, false, false},
      {{}, true, false, false, false},
      {{InputEvent::MouseDown(1, {10, 10})}, true, false, false, true},
      {{InputEvent::MouseUp(0, {12, 10})}, false, false, true, true},
      {{}, false, false, false, true},
      {{InputEvent::MouseUp(1, {12, 10})}, false, false, false, false},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "frame " << i + 1);
    Frame(steps[i].events);
    EXPECT_EQ(Input::GetMouseButton(0), steps[i].held0);
    EXPECT_EQ(Input::GetMouseButtonDown(0), steps[i].down0);
    EXPECT_EQ(Input::GetMouseButtonUp(0), steps[i].up0);
    EXPECT_EQ(Input::GetMouseButton(1), steps[i].held1);
  }
  // A button number nobody pressed reads as not held.
  EXPECT_FALSE(Input::GetMouseButton(5));
  // The position also comes from button events: (12, 10) was only ever sent with the releases.
  EXPECT_EQ(Input::MousePosition(), (Vec2{12, 10}));
}

TEST_F(InputStateTest, PressAndReleaseBetweenTwoFramesAreBothSeen) {
  // A click within one frame; the wheel event after it waits with it.
  Frame({InputEvent::MouseDown(0, {5, 5}), InputEvent::MouseUp(0, {5, 5}), InputEvent::Scroll({0, 1})});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MouseScrollDelta(), (Vec2{}));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::MouseScrollDelta(), (Vec2{0, 1}));

  // A finger lifted and put down again within one frame.
  Frame({InputEvent::TouchDown(2, {40, 40}), InputEvent::TouchUp(2, {41, 40}), InputEvent::TouchDown(2, {60, 60})});
  ASSERT_EQ(Input::TouchCount(), 1);
  ExpectTouch(0, 2, {40, 40}, {}, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Frame();
  ExpectTouch(0, 2, {41, 40}, {1, 0}, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  ExpectTouch(0, 2, {60, 60}, {}, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(input.State().HeldBackCount(), 0u);
}

TEST_F(InputStateTest, WheelAddsUpWithinAFrameOnly) {
  Frame({InputEvent::Scroll({0, 1}), InputEvent::Scroll({0.5f, 2})});
  EXPECT_EQ(Input::MouseScrollDelta(), (Vec2{0.5f, 3}));
  // The axis is a tenth of the vertical wheel movement: 3 * 0.1 = 0.3.
  EXPECT_FLOAT_EQ(Input::ScrollWheelAxis(), 0.3f);
  Frame();
  EXPECT_EQ(Input::MouseScrollDelta(), (Vec2{}));
}

TEST_F(InputStateTest, AFingerAndItsMadeUpMouseCountOnce) {
  // `FromTouch()` marks the mouse event as a copy of the finger's, so that one contact is not
  // counted as two pointers.
  Frame({InputEvent::TouchDown(0, {200, 150}), InputEvent::MouseDown(0, {200, 150}).FromTouch()});
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), (Vec2{200, 150}));
  EXPECT_EQ(input.PointerSamples().size(), 1u);  // the finger, not a mouse pointer too

  Frame({InputEvent::TouchMove(0, {230, 150}), InputEvent::MouseMove({230, 150}).FromTouch()});
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), (Vec2{230, 150}));

  Frame({InputEvent::TouchUp(0, {230, 150}), InputEvent::MouseUp(0, {230, 150}).FromTouch()});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));

  // The made-up mouse left no press of its own behind.
  Frame();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputStateTest, RealMouseAndFingerShareThePrimaryButton) {
  // A desktop with a touch screen: the mouse presses, then a finger joins
  // and the mouse lets go; the primary button is pressed once, released once.
  Frame({InputEvent::MouseDown(0, {10, 10})});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Frame({InputEvent::TouchDown(4, {500, 400})});
  // The button was already held by the mouse, so the finger adds no second press, though it does
  // take over the position.
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), (Vec2{500, 400}));
  Frame({InputEvent::MouseUp(0, {10, 10})});
  // Button 0 is held as long as either the mouse or a finger holds it, so the release waits for
  // the last of them.
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  Frame({InputEvent::TouchUp(4, {500, 400})});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  // The pointer stays where the finger left until the mouse moves.
  EXPECT_EQ(Input::MousePosition(), (Vec2{500, 400}));
  Frame({InputEvent::MouseMove({20, 30})});
  EXPECT_EQ(Input::MousePosition(), (Vec2{20, 30}));
}

TEST(InputWithoutFacility, ReadsAsNothingPressed) {
  engine::Runtime runtime;
  // No input module was added, so the static calls have to fall back to empty values.
  runtime.RunFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MouseScrollDelta(), (Vec2{}));
}

TEST_F(InputStateTest, EscapeTappedBetweenTwoFramesIsSeenOnceAndFocusLossForOneFrame) {
  Frame({InputEvent::KeyDown(Key::kEscape), InputEvent::KeyUp(Key::kEscape), InputEvent::FocusLost()});
  EXPECT_TRUE(Input::GetKeyDown(Key::kEscape));
  // The key still reads as held although its release has already arrived; otherwise a quick tap
  // would show a press without a hold.
  EXPECT_TRUE(Input::GetKey(Key::kEscape));
  // The focus loss came after the held-back release, so it waits with it.
  EXPECT_FALSE(Input::WindowFocusLost());

  Frame();
  EXPECT_FALSE(Input::GetKeyDown(Key::kEscape));
  EXPECT_FALSE(Input::GetKey(Key::kEscape));
  EXPECT_TRUE(Input::WindowFocusLost());

  Frame();
  EXPECT_FALSE(Input::WindowFocusLost());

  // Held over frames, pressed only on the first.
  Frame({InputEvent::KeyDown(Key::kEscape)});
  EXPECT_TRUE(Input::GetKeyDown(Key::kEscape));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(Key::kEscape));
  EXPECT_TRUE(Input::GetKey(Key::kEscape));
  Frame({InputEvent::KeyUp(Key::kEscape)});
  EXPECT_FALSE(Input::GetKey(Key::kEscape));
}

}  // namespace
