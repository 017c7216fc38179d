// The first-frame and per-frame phases keep creation order whatever the
// order in which components were activated and started, and never call a
// component freed during the phase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "platform/scene.h"

namespace {

// The components in this file all write to this one list, so an expectation can compare the order
// of calls across objects.
std::vector<std::string> gLog;
using Log = std::vector<std::string>;

class Recorder : public Component {
 public:
  explicit Recorder(std::string name) : name_(std::move(name)) {}
  void OnFirstFrame() override { gLog.push_back(name_ + ".first"); }
  void OnFrame() override { gLog.push_back(name_ + ".frame"); }

 private:
  std::string name_;
};

// Keeps the base's per-frame step.
class Quiet : public Component {
 public:
  void OnFirstFrame() override { gLog.push_back("quiet.first"); }
};

class FrameOrderTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog.clear(); }
  engine::Runtime runtime;
  Scene& scene() { return SceneManager::ActiveScene(); }
  // The object is switched before the component is added, so with `active` false the recorder sits
  // on an inactive object and gets no step until a later SetActive(true).
  SceneObject& Make(const std::string& name, bool active) {
    SceneObject& o = scene().CreateObject(name);
    o.SetActive(active);
    o.AddComponent<Recorder>(name);
    return o;
  }
  Log Take() {
    Log out = gLog;
    gLog.clear();
    return out;
  }
};

TEST_F(FrameOrderTest, PerFrameStepsRunInCreationOrderWhateverTheOrderTheyStarted) {
  SceneObject& first = Make("a", false);
  Make("b", true);
  runtime.RunFrame();
  EXPECT_EQ(Take(), (Log{"b.first", "b.frame"}));
  first.SetActive(true);
  runtime.RunFrame();
  // The recorder of "a" starts a frame later than "b" but was created before it, so its per-frame
  // step comes first. A list kept in order of starting would give b.frame before a.frame.
  EXPECT_EQ(Take(), (Log{"a.first", "a.frame", "b.frame"}));
}

TEST_F(FrameOrderTest, ActivatedInTheFirstFramePhaseStartsInItOnlyIfLaterInCreationOrder) {
  struct Waker : Component {
    SceneObject* earlier = nullptr;
    SceneObject* later = nullptr;
    // The waker stands between the two in creation order. "late" is still ahead when it is woken,
    // so it starts in this phase; "early" has been passed and waits for the next frame, with no
    // per-frame step before its first-frame one.
    void OnFirstFrame() override {
      gLog.push_back("waker.first");
      earlier->SetActive(true);
      later->SetActive(true);
    }
  };
  SceneObject& earlier = Make("early", false);
  Waker& waker = scene().CreateObject("waker").AddComponent<Waker>();
  SceneObject& later = Make("late", false);
  waker.earlier = &earlier;
  waker.later = &later;
  runtime.RunFrame();
  EXPECT_EQ(Take(), (Log{"waker.first", "late.first", "late.frame"}));
  runtime.RunFrame();
  EXPECT_EQ(Take(), (Log{"early.first", "early.frame", "late.frame"}));
}

TEST_F(FrameOrderTest, SwitchedOffAndOnBeforeItsFirstFrameStartsOnce) {
  SceneObject& o = Make("o", true);
  o.SetActive(false);
  o.SetActive(true);
  // The object ends inactive here, so the frame must call nothing. The next three switches end
  // active, and the repeated activations must still add up to one o.first.
  o.SetActive(false);
  runtime.RunFrame();
  EXPECT_TRUE(Take().empty());
  o.SetActive(true);
  o.SetActive(false);
  o.SetActive(true);
  runtime.RunFrames(2);
  EXPECT_EQ(Take(), (Log{"o.first", "o.frame", "o.frame"}));
}

TEST_F(FrameOrderTest, AComponentWithTheBaseStepLeavesTheOthersAsTheyWere) {
  Make("a", true);
  SceneObject& quiet = scene().CreateObject("quiet");
  quiet.AddComponent<Quiet>();
  Make("b", true);
  runtime.RunFrames(2);
  // Quiet logs no per-frame step, so its place between a and b shows only in the first-frame
  // phase.
  EXPECT_EQ(Take(), (Log{"a.first", "quiet.first", "b.first", "a.frame", "b.frame", "a.frame", "b.frame"}));
  // Switched off and on again, it is not started a second time.
  quiet.SetActive(false);
  quiet.SetActive(true);
  runtime.RunFrame();
  EXPECT_EQ(Take(), (Log{"a.frame", "b.frame"}));
}

TEST_F(FrameOrderTest, ComponentsFreedByAPerFrameStepAreNotCalled) {
  // Loading a scene at once from a per-frame step frees every object of the
  // old one, the loader's own among them.
  struct Loader : Component {
    void OnFrame() override {
      gLog.push_back("loader.frame");
      engine::Runtime::Current().Scenes().LoadNow(7);
    }
  };
  scene().CreateObject("loader").AddComponent<Loader>();
  Make("after", true);
  runtime.RunFrame();
  // after.first is there because the first-frame phase ends before the per-frame one begins.
  // after.frame is missing because the load freed that object before its turn.
  EXPECT_EQ(Take(), (Log{"after.first", "loader.frame"}));
  EXPECT_TRUE(scene().Objects().empty());
  Make("new", true);
  runtime.RunFrame();
  EXPECT_EQ(Take(), (Log{"new.first", "new.frame"}));
}

TEST_F(FrameOrderTest, ComponentsFreedBeforeTheirFirstFrameNeverStart) {
  Make("never", true);
  // The recorder is active and still owed its first-frame step when the load frees it, so that
  // pending start has to go with it.
  runtime.Scenes().LoadNow(3);
  Make("fresh", true);
  runtime.RunFrame();
  EXPECT_EQ(Take(), (Log{"fresh.first", "fresh.frame"}));
}

}  // namespace
