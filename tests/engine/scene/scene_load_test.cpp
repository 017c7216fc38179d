/*
 * Checks what a scene load keeps, what it frees and when creation steps run. Scenes are registered
 * as layout functions, then loaded either at once or over several frames, and the components note
 * in their own fields or statics what they saw in OnCreate.
 */
#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "platform/scene.h"

namespace {

struct Keeper : Component {
  static inline Keeper* first = nullptr;
  static inline int creations = 0;
  void OnCreate() override {
    ++creations;
    if (!first) {
      first = this;
      DontDestroyOnLoad(Object());
    } else {
      Destroy(Object());
    }
  }
  // A duplicate keeper is destroyed while the first lives on, so only the one that `first` points
  // to may clear it.
  void OnDestroy() override {
    if (first == this) first = nullptr;
  }
};

TEST(SceneLoad, PersistentObjectsSurviveAndKeepTheirFirstInstance) {
  engine::Runtime runtime;
  // Statics outlast a runtime, so a pointer left from an earlier run would make the first keeper
  // here destroy itself.
  Keeper::first = nullptr;
  Keeper::creations = 0;
  auto layout = [](Scene& s) {
    s.CreateObject("keeper").AddComponent<Keeper>();
    s.CreateObject("local");
  };
  SceneManager::Register(0, "menu", layout);
  SceneManager::Register(1, "match", layout);
  runtime.Scenes().LoadNow(0);
  Keeper* first = Keeper::first;
  ASSERT_NE(first, nullptr);

  auto op = SceneManager::LoadSceneAsync(1);
  EXPECT_FALSE(op->isDone);
  runtime.RunUntil([&] { return op->isDone; }, 10);
  ASSERT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::ActiveScene().BuildIndex(), 1);
  runtime.RunFrame();  // the second keeper destroys itself at the end of a frame

  EXPECT_EQ(Keeper::first, first);
  // Each load creates one keeper. The second finds `first` set and destroys itself, so 2 creations
  // leave 1 keeper.
  EXPECT_EQ(Keeper::creations, 2);
  int keepers = 0, locals = 0;
  for (const auto& o : SceneManager::ActiveScene().Objects()) {
    keepers += o->Name() == "keeper";
    locals += o->Name() == "local";
  }
  EXPECT_EQ(keepers, 1);
  EXPECT_EQ(locals, 1) << "the old scene's objects go";
  EXPECT_EQ(&first->Object().GetScene(), &SceneManager::ActiveScene());
}

TEST(SceneLoad, LayoutIsCompleteBeforeCreationSteps) {
  engine::Runtime runtime;
  struct Looker : Component {
    bool sawLater = false;
    void OnCreate() override { sawLater = Object().GetScene().Find("later") != nullptr; }
  };
  Looker* looker = nullptr;
  SceneManager::Register(1, "match", [&](Scene& s) {
    looker = &s.CreateObject("early").AddComponent<Looker>();
    s.CreateObject("later");
  });
  runtime.Scenes().LoadNow(1);
  ASSERT_NE(looker, nullptr);
  EXPECT_TRUE(looker->sawLater);
  // Counts both objects of the layout, "early" and "later".
  EXPECT_EQ(SceneManager::ActiveScene().CreatedCount(), 2u);
}

}  // namespace
