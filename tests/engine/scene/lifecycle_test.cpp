#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "platform/scene.h"

namespace {

std::vector<std::string> gLog;

class Recorder : public Component {
 public:
  explicit Recorder(std::string name) : name_(std::move(name)) {}
  void OnCreate() override { gLog.push_back(name_ + ".create"); }
  void OnActivate() override { gLog.push_back(name_ + ".activate"); }
  void OnDeactivate() override { gLog.push_back(name_ + ".deactivate"); }
  void OnFirstFrame() override { gLog.push_back(name_ + ".first"); }
  void OnFrame() override { gLog.push_back(name_ + ".frame"); }
  void OnDestroy() override { gLog.push_back(name_ + ".destroy"); }

 private:
  std::string name_;
};

// Records the engine phases around the components' own steps.
class PhaseRecorder : public engine::FrameModule {
 public:
  void PhysicsPhase(float) override { gLog.push_back("physics"); }
  void InputPhase() override { gLog.push_back("input"); }
  void RoutinePhase(float) override { gLog.push_back("routines"); }
  void TweenPhase(float) override { gLog.push_back("tweens"); }
  void DrawPhase() override { gLog.push_back("draw"); }
  // The name is read here, so the object must still exist when this runs, even though its
  // component's OnDestroy has been called.
  void BeforeFree(SceneObject& o) override { gLog.push_back("free " + o.Name()); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog.clear(); }
  // GoogleTest builds a new fixture for each test, so objects and modules do not carry over; the
  // global log does, which is why SetUp clears it.
  engine::Runtime runtime;
  Scene& scene() { return SceneManager::ActiveScene(); }
  std::vector<std::string> Take() {
    auto out = gLog;
    gLog.clear();
    return out;
  }
};

using Log = std::vector<std::string>;

TEST_F(LifecycleTest, CreationActivationAndFirstFrameOrder) {
  SceneObject& parent = scene().CreateObject("parent");
  SceneObject& child = scene().CreateObject("child", &parent);
  parent.AddComponent<Recorder>("p1");
  parent.AddComponent<Recorder>("p2");
  child.AddComponent<Recorder>("c");
  EXPECT_EQ(Take(), (Log{"p1.create", "p1.activate", "p2.create", "p2.activate", "c.create", "c.activate"}));

  runtime.RunFrame();
  EXPECT_EQ(Take(), (Log{"p1.first", "p2.first", "c.first", "p1.frame", "p2.frame", "c.frame"}));

  parent.SetActive(false);
  EXPECT_EQ(Take(), (Log{"p1.deactivate", "p2.deactivate", "c.deactivate"}));
  runtime.RunFrame();
  EXPECT_TRUE(Take().empty());

  parent.SetActive(true);
  runtime.RunFrame();
  EXPECT_EQ(Take(), (Log{"p1.activate", "p2.activate", "c.activate", "p1.frame", "p2.frame", "c.frame"}));
}

TEST_F(LifecycleTest, InactiveObjectCreatesAtFirstActivation) {
  SceneObject& obj = scene().CreateObject("sleeper");
  obj.SetActive(false);
  obj.AddComponent<Recorder>("s");
  runtime.RunFrames(3);
  EXPECT_TRUE(Take().empty());
  obj.SetActive(true);
  EXPECT_EQ(Take(), (Log{"s.create", "s.activate"}));
}

TEST_F(LifecycleTest, InstantiatedAndDeactivatedAtOnceWaitsForFirstActivation) {
  ObjectTemplate tpl("thing", [](SceneObject& root) { root.AddComponent<Recorder>("t"); });
  SceneObject& obj = tpl.Instantiate();
  // Creation and activation already ran inside Instantiate. Switching off now adds a deactivation,
  // and the first-frame step stays owed until the object is active again.
  obj.SetActive(false);
  EXPECT_EQ(Take(), (Log{"t.create", "t.activate", "t.deactivate"}));
  runtime.RunFrames(2);
  EXPECT_TRUE(Take().empty()) << "no first-frame step while inactive";
  obj.SetActive(true);
  runtime.RunFrame();
  EXPECT_EQ(Take(), (Log{"t.activate", "t.first", "t.frame"}));
}

TEST_F(LifecycleTest, TemplateTreeExistsBeforeAnyComponentStarts) {
  // A component that looks for its sibling object during creation finds it,
  // because the template's tree is complete before the lifecycle runs.
  struct Finder : Component {
    bool found = false;
    void OnCreate() override { found = Object().Parent()->Find("second") != nullptr; }
  };
  Finder* finder = nullptr;
  ObjectTemplate tpl("pair", [&](SceneObject& root) {
    // "first" gets its component before "second" exists. If OnCreate ran at once, as it does when
    // a component is added to an active object of the scene, Find would return null.
    finder = &root.GetScene().CreateObject("first", &root).AddComponent<Finder>();
    root.GetScene().CreateObject("second", &root);
  });
  tpl.Instantiate();
  ASSERT_NE(finder, nullptr);
  EXPECT_TRUE(finder->found);
}

TEST_F(LifecycleTest, OneFrameRunsThePhasesInOrder) {
  runtime.AddModule<PhaseRecorder>();
  SceneObject& obj = scene().CreateObject("doomed");
  obj.AddComponent<Recorder>("d");
  Take();
  Destroy(obj);
  runtime.RunFrame();
  EXPECT_EQ(Take(), (Log{"physics", "input", "d.first", "d.frame", "routines", "tweens", "d.deactivate", "d.destroy",
                         "free doomed", "draw"}));
}

TEST_F(LifecycleTest, ComponentsMadeDuringAFrameStartOnTheNext) {
  struct Spawner : Component {
    void OnFrame() override {
      if (!spawned) {
        spawned = true;
        // Creation and activation run during this frame, but its first-frame phase is already
        // over, so the new component waits for the next one. The flag keeps the spawner from
        // making another each frame.
        Object().GetScene().CreateObject("late").AddComponent<Recorder>("late");
      }
    }
    bool spawned = false;
  };
  scene().CreateObject("spawner").AddComponent<Spawner>();
  runtime.RunFrame();
  EXPECT_EQ(Take(), (Log{"late.create", "late.activate"}));
  runtime.RunFrame();
  EXPECT_EQ(Take(), (Log{"late.first", "late.frame"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsFrameAndReactivates) {
  SceneObject& obj = scene().CreateObject("o");
  Recorder& r = obj.AddComponent<Recorder>("r");
  runtime.RunFrame();
  Take();
  r.SetEnabled(false);
  runtime.RunFrame();
  EXPECT_EQ(Take(), (Log{"r.deactivate"}));
  r.SetEnabled(true);
  runtime.RunFrame();
  // Enabling again does not repeat r.first, since the component had its first frame before it was
  // disabled.
  EXPECT_EQ(Take(), (Log{"r.activate", "r.frame"}));
}

TEST_F(LifecycleTest, DelayedDestructionWaitsForGameTime) {
  SceneObject& obj = scene().CreateObject("later");
  obj.AddComponent<Recorder>("l");
  // The checks come at about 0.4 and 0.6 seconds, 0.1 either side of the delay, so the result does
  // not hang on the exact frame.
  Destroy(obj, 0.5f);
  runtime.RunForSeconds(0.4f);
  EXPECT_NE(scene().Find("later"), nullptr);
  runtime.RunForSeconds(0.2f);
  EXPECT_EQ(scene().Find("later"), nullptr);
  Log log = Take();
  EXPECT_EQ(log.back(), "l.destroy");
}

TEST_F(LifecycleTest, DestroyingAParentTakesTheSubtree) {
  SceneObject& parent = scene().CreateObject("parent");
  SceneObject& child = scene().CreateObject("child", &parent);
  child.AddComponent<Recorder>("c");
  Take();
  Destroy(parent);
  Destroy(child);  // already going with its parent: freed once
  runtime.RunFrame();
  Log log = Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "c.destroy"), 1);
  EXPECT_TRUE(scene().Objects().empty());
}

}  // namespace
