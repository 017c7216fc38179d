#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/runtime.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/rigidbody.h"
#include "platform/sprite.h"

namespace {

using engine::InputEvent;
using Log = std::vector<std::string>;

// Shared by all `PointerLog` components, so the order of entries from different objects can be
// checked too. It outlives a single test, which is why `SetUp` clears it.
Log gLog;

// Logs every pointer hook with the pointer and the world position.
class PointerLog : public Component {
 public:
  explicit PointerLog(std::string name) : name_(std::move(name)) {}

 protected:
  void OnTap(const PointerEvent& e) override { Add("tap", e); }
  void OnDragStart(const PointerEvent& e) override { Add("start", e); }
  void OnDrag(const PointerEvent& e) override { Add("drag", e); }
  void OnDragEnd(const PointerEvent& e) override { Add("end", e); }

 private:
  void Add(const char* what, const PointerEvent& e) {
    std::ostringstream s;
    // An entry reads like "box tap 0 @2.06,2.07": name, hook, pointer id, world point. The stream
    // prints six significant digits, which hides the tiny float error of the division by 100. The
    // mouse has id -1, fingers have their own ids.
    s << name_ << ' ' << what << ' ' << e.pointerId;
    if (e.worldPosition) s << " @" << e.worldPosition->x << ',' << e.worldPosition->y;
    gLog.push_back(s.str());
  }
  std::string name_;
};

// Deactivates its object when dragged.
class HidesOnDrag : public Component {
 protected:
  void OnDrag(const PointerEvent&) override { Object().SetActive(false); }
};

class PointerEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gLog.clear();
    // One world unit is 100 pixels.
    input.SetScreenToWorld([](Vec2 s) -> std::optional<Vec2> { return s / 100.f; });
  }

  engine::Runtime runtime;
  // The modules are created from `runtime` in declaration order, so `runtime` has to come first.
  engine::PhysicsSystem& physics = runtime.AddModule<engine::PhysicsSystem>();
  engine::InputSystem& input = runtime.AddModule<engine::InputSystem>();

  // A box of 1 x 1 units around `center` with a PointerLog named `name`.
  SceneObject& Box(const std::string& name, Vec2 center) {
    SceneObject& o = SceneManager::ActiveScene().CreateObject(name);
    o.SetPosition({center, 0});
    o.AddComponent<BoxCollider>(Vec2{1, 1});
    o.AddComponent<PointerLog>(name);
    return o;
  }
  void Frame(const std::vector<InputEvent>& events = {}) {
    for (const InputEvent& e : events) input.Queue(e);
    runtime.RunFrame();
  }
  Log Take() {
    Log out;
    out.swap(gLog);
    return out;
  }
};

TEST_F(PointerEventsTest, PressAndReleaseInPlaceIsATap) {
  Box("box", {2, 2});
  struct Case {
    const char* name;
    Vec2 press, release;
    Log expected;
  };
  // A finger that slips by (6, 7), about 9 pixels, still taps, and the event carries the release
  // point, not the press point. The last case presses at world x 3, past the box's edge at 2.5.
  const std::vector<Case> cases = {
      {"still", {200, 200}, {200, 200}, {"box tap 0 @2,2"}},
      {"within threshold", {200, 200}, {206, 207}, {"box tap 0 @2.06,2.07"}},
      {"beside the box", {300, 200}, {300, 200}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame({InputEvent::TouchDown(0, c.press)});
    Frame({InputEvent::TouchMove(0, c.release)});
    Frame({InputEvent::TouchUp(0, c.release)});
    // One more empty frame, so that a late or repeated tap would show up in the log as well.
    Frame();
    EXPECT_EQ(Take(), c.expected);
  }
}

TEST_F(PointerEventsTest, DragRunsStartStepsAndEnd) {
  Box("box", {2, 2});
  Frame({InputEvent::MouseDown(0, {200, 200})});
  Frame({InputEvent::MouseMove({205, 200})});  // within the threshold
  EXPECT_EQ(Take(), Log{});
  Frame({InputEvent::MouseMove({220, 200})});
  // Passing the threshold runs start and the first drag step in the same frame. Both carry the
  // current point, 2.2, not the press at 2.
  EXPECT_EQ(Take(), (Log{"box start -1 @2.2,2", "box drag -1 @2.2,2"}));
  Frame();  // no movement, no drag step
  // The pointer leaves the box: the drag goes on.
  Frame({InputEvent::MouseMove({600, 100})});
  // Let go at the last drag point: the end hook runs without another drag step before it.
  Frame({InputEvent::MouseUp(0, {600, 100})});
  EXPECT_EQ(Take(), (Log{"box drag -1 @6,1", "box end -1 @6,1"}));
}

TEST_F(PointerEventsTest, TapReachesAnObjectThatMovedAwayBeforeTheRelease) {
  SceneObject& box = Box("box", {2, 2});
  Frame({InputEvent::TouchDown(0, {200, 200})});
  // The release at (200, 200) now hits nothing. The tap still arrives, because the target was
  // fixed at the press.
  box.SetPosition({8, 8, 0});
  Frame({InputEvent::TouchUp(0, {200, 200})});
  EXPECT_EQ(Take(), (Log{"box tap 0 @2,2"}));
}

TEST_F(PointerEventsTest, InterfaceTakesThePressesItCovers) {
  Box("box", {2, 2});
  Box("other", {6, 2});
  // A widget covers x < 250.
  input.SetUiBlocksPointer([](Vec2 s) { return s.x < 250; });
  // Covered at x 200, so the whole press belongs to the interface. Sliding out to x 600, over the
  // other box, does not hand it to the scene.
  Frame({InputEvent::TouchDown(0, {200, 200})});
  Frame({InputEvent::TouchMove(0, {600, 200})});  // dragged onto the other box
  Frame({InputEvent::TouchUp(0, {600, 200})});
  EXPECT_EQ(Take(), Log{});
  EXPECT_FALSE(input.Pointers().BlockedByInterface(0));  // the press is over

  Frame({InputEvent::TouchDown(1, {600, 200})});
  Frame({InputEvent::TouchUp(1, {600, 200})});
  EXPECT_EQ(Take(), (Log{"other tap 1 @6,2"}));
}

TEST_F(PointerEventsTest, FingerAndItsMadeUpMouseTapOnce) {
  Box("box", {2, 2});
  Frame({InputEvent::TouchDown(0, {200, 200}), InputEvent::MouseDown(0, {200, 200}).FromTouch()});
  Frame({InputEvent::TouchUp(0, {200, 200}), InputEvent::MouseUp(0, {200, 200}).FromTouch()});
  Frame();
  EXPECT_EQ(Take(), (Log{"box tap 0 @2,2"}));
}

TEST_F(PointerEventsTest, TwoFingersDragTwoObjectsAtOnce) {
  Box("a", {2, 2});
  Box("b", {6, 2});
  Frame({InputEvent::TouchDown(0, {200, 200}), InputEvent::TouchDown(1, {600, 200})});
  Frame({InputEvent::TouchMove(1, {600, 300}), InputEvent::TouchMove(0, {200, 300})});
  Frame({InputEvent::TouchUp(1, {600, 300})});
  Frame({InputEvent::TouchUp(0, {200, 300})});
  // Within a frame, fingers go in the order they touched down.
  EXPECT_EQ(Take(), (Log{"a start 0 @2,3", "a drag 0 @2,3", "b start 1 @6,3", "b drag 1 @6,3", "b end 1 @6,3",
                         "a end 0 @2,3"}));
}

TEST_F(PointerEventsTest, TopmostDrawnColliderGetsThePress) {
  SceneObject& low = Box("low", {2, 2});
  SceneObject& high = Box("high", {2, 2});
  low.AddComponent<SpriteRenderer>().SetSortingOrder(5);
  high.AddComponent<SpriteRenderer>().SetSortingOrder(3);
  // Order 5 beats order 3, although the box named "high" was created later.
  Frame({InputEvent::TouchDown(0, {200, 200})});
  Frame({InputEvent::TouchUp(0, {200, 200})});
  EXPECT_EQ(Take(), (Log{"low tap 0 @2,2"}));

  // Equal sorting orders: the one drawn later in the scene's order.
  high.GetComponent<SpriteRenderer>()->SetSortingOrder(5);
  Frame({InputEvent::TouchDown(0, {200, 200})});
  Frame({InputEvent::TouchUp(0, {200, 200})});
  EXPECT_EQ(Take(), (Log{"high tap 0 @2,2"}));
}

TEST_F(PointerEventsTest, EqualOrdersGoToTheLaterInTheDepthFirstWalk) {
  // Nothing draws: every order is the lowest, and the walk decides.
  SceneObject& a = Box("a", {2, 2});
  SceneObject& b = Box("b", {2, 2});
  SceneObject& child = Box("child", {2, 2});
  // The child keeps its world position when it changes parent. Otherwise it would land at (4, 4),
  // and the presses at (2, 2) below could not reach it.
  child.SetParent(&a);
  Frame({InputEvent::TouchDown(0, {200, 200})});
  Frame({InputEvent::TouchUp(0, {200, 200})});
  EXPECT_EQ(Take(), (Log{"b tap 0 @2,2"})) << "walk: a, child, b";

  b.SetParent(&a);
  b.SetSiblingIndex(0);
  Frame({InputEvent::TouchDown(0, {200, 200})});
  Frame({InputEvent::TouchUp(0, {200, 200})});
  EXPECT_EQ(Take(), (Log{"child tap 0 @2,2"})) << "walk: a, b, child";

  // The child leaves first and `b` second. Were detached objects put at the end, `b` would come
  // last and win; the child wins because roots return to creation order.
  child.SetParent(nullptr);
  b.SetParent(nullptr);
  Frame({InputEvent::TouchDown(0, {200, 200})});
  Frame({InputEvent::TouchUp(0, {200, 200})});
  EXPECT_EQ(Take(), (Log{"child tap 0 @2,2"})) << "roots in creation order: a, b, child";
}

TEST_F(PointerEventsTest, ColliderOnAChildTellsTheBodyObjectToo) {
  SceneObject& body = SceneManager::ActiveScene().CreateObject("body");
  body.SetPosition({2, 2, 0});
  // Kinematic, so gravity does not pull the object away between press and release.
  body.AddComponent<Rigidbody>().SetBodyType(BodyType::Kinematic);
  body.AddComponent<PointerLog>("body");
  // The part has no body of its own, and its parent has no collider. The press hits the part's
  // circle, and the hook runs on the part first, then on the object that holds the body.
  SceneObject& part = SceneManager::ActiveScene().CreateObject("part", &body);
  part.AddComponent<CircleCollider>(0.5f);
  part.AddComponent<PointerLog>("part");
  Frame({InputEvent::TouchDown(0, {200, 200})});
  Frame({InputEvent::TouchUp(0, {200, 200})});
  EXPECT_EQ(Take(), (Log{"part tap 0 @2,2", "body tap 0 @2,2"}));
}

TEST_F(PointerEventsTest, TargetLostDuringADragHearsNothingMore) {
  SceneObject& box = Box("box", {2, 2});
  box.AddComponent<HidesOnDrag>();
  Frame({InputEvent::TouchDown(0, {200, 200})});
  Frame({InputEvent::TouchMove(0, {300, 200})});
  // The box went inactive inside its own drag hook, in the middle of the gesture.
  EXPECT_FALSE(box.ActiveSelf());
  box.SetActive(true);
  // Being active again does not bring the drag back: neither this move nor the release reaches the
  // box, so the log has no end entry.
  Frame({InputEvent::TouchMove(0, {320, 200})});
  Frame({InputEvent::TouchUp(0, {320, 200})});
  EXPECT_EQ(Take(), (Log{"box start 0 @3,2", "box drag 0 @3,2"}));

  // Destroyed while pressed: freed at the end of the frame, then released.
  Frame({InputEvent::TouchDown(1, {200, 200})});
  // `box` refers to freed memory once the next frame has run, so it must not be used after that.
  Destroy(box);
  Frame();
  Frame({InputEvent::TouchUp(1, {200, 200})});
  EXPECT_EQ(Take(), Log{});
}

// A dot of 0.1 units (10 pixels here) that a finger can still take: a
// press within half a finger's width of its centre lands on it; one beyond
// does not, and a collider that is not finger-sized keeps its own shape.
TEST_F(PointerEventsTest, FingerSizedColliderTakesPressesWithinHalfAFinger) {
  SceneObject& dot = SceneManager::ActiveScene().CreateObject("dot");
  dot.SetPosition({2, 2, 0});
  CircleCollider& circle = dot.AddComponent<CircleCollider>(0.05f);
  dot.AddComponent<PointerLog>("dot");
  Box("beside", {4, 2});
  struct Case {
    const char* name;
    bool fingerSized;
    float fingerWidth;
    Vec2 press;
    Log expected;
  };
  const std::vector<Case> cases = {
      {"on its shape", false, 48, {203, 200}, {"dot tap 0 @2.03,2"}},
      {"off its shape, not finger-sized", false, 48, {220, 200}, {}},
      {"within half a finger", true, 48, {220, 200}, {"dot tap 0 @2.2,2"}},
      {"within half a finger, below it", true, 48, {200, 177}, {"dot tap 0 @2,1.77"}},
      {"beyond half a finger", true, 48, {226, 200}, {}},
      {"a wider finger", true, 90, {240, 200}, {"dot tap 0 @2.4,2"}},
      // Both under the press: the one drawn later in the scene's order, the
      // box, as for any two colliders.
      {"within the finger and on another collider", true, 400, {360, 200}, {"beside tap 0 @3.6,2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    circle.SetFingerSized(c.fingerSized);
    Frame();
    input.Pointers().fingerWidth = c.fingerWidth;
    input.Pointers().Dispatch({{0, TouchPhase::Began, c.press, {}}});
    input.Pointers().Dispatch({{0, TouchPhase::Ended, c.press, {}}});
    EXPECT_EQ(Take(), c.expected);
  }
}

// A fingertip is 9 mm on a display whose density is known, 48 pixels where
// it is not.
TEST(FingerWidthTest, NineMillimetresAtTheDisplaysDensity) {
  engine::Runtime runtime;
  EXPECT_FLOAT_EQ(Input::FingerWidth(), 48) << "no screen";
  engine::RenderSystem& render = runtime.AddModule<engine::RenderSystem>();
  EXPECT_FLOAT_EQ(Input::FingerWidth(), 48) << "density unknown";
  render.Screen().dpi = 254;
  EXPECT_FLOAT_EQ(Input::FingerWidth(), 90);
  render.Screen().dpi = 96;
  EXPECT_NEAR(Input::FingerWidth(), 34.0, 0.1);
}

TEST_F(PointerEventsTest, NoConversionMeansNoSceneEvents) {
  Box("box", {2, 2});
  // Without a world point there is nothing to look up in the scene, so the press finds no target
  // even though the box lies under it.
  input.SetScreenToWorld([](Vec2) -> std::optional<Vec2> { return std::nullopt; });
  Frame({InputEvent::TouchDown(0, {200, 200})});
  Frame({InputEvent::TouchUp(0, {200, 200})});
  EXPECT_EQ(Take(), Log{});
}

}  // namespace
