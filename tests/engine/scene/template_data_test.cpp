#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "platform/template_data.h"

namespace {

struct Weight : Component {
  explicit Weight(float kg) : kg(kg) {}
  float kg;
  // Tells a component that merely exists from one whose creation step has run.
  int created = 0;
  void OnCreate() override { ++created; }
};

class TemplateDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TemplateData::RegisterComponent(
        "Weight", [](SceneObject& o, const nlohmann::json& p) { o.AddComponent<Weight>(p.value("kg", 1.f)); });
  }
  engine::Runtime runtime;
};

TEST_F(TemplateDataTest, BuildsTheDescribedTreeEachTime) {
  auto j = nlohmann::json::parse(R"({
    "name": "Cart", "tag": "Vehicle", "position": [1, 2],
    "components": [{"type": "Weight", "kg": 40}],
    "children": [{"name": "Wheel", "position": [0.5, -0.5, 0], "rotation": 30,
                  "components": [{"type": "Weight", "kg": 3}]},
                 {"name": "Spare", "active": false, "components": [{"type": "Weight"}]}]
  })");
  auto result = TemplateData::FromJson(j, "cart.json");
  ASSERT_TRUE(result.ok()) << result.error;

  SceneObject& a = result.value.Instantiate();
  SceneObject& b = result.value.Instantiate();
  EXPECT_NE(&a, &b);
  EXPECT_EQ(a.Name(), "Cart");
  EXPECT_EQ(a.Tag(), "Vehicle");
  // The description gives two numbers, so z is filled in as 0.
  EXPECT_EQ(a.Position(), (Vec3{1, 2, 0}));
  ASSERT_EQ(a.ChildCount(), 2);
  EXPECT_EQ(a.GetComponent<Weight>()->kg, 40.f);
  SceneObject* wheel = a.Find("Wheel");
  ASSERT_NE(wheel, nullptr);
  // Position includes the parent's: the cart's x of 1 plus the wheel's own 0.5 makes 1.5.
  EXPECT_FLOAT_EQ(wheel->Position().x, 1.5f);
  EXPECT_EQ(wheel->GetComponent<Weight>()->created, 1);
  SceneObject* spare = a.Find("Spare");
  EXPECT_FALSE(spare->ActiveSelf());
  EXPECT_EQ(spare->GetComponent<Weight>()->created, 0) << "inactive: created at first activation";
}

TEST_F(TemplateDataTest, RefusesBadDescriptionsWithThePathOfTheField) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"tag": "x"})", "cart.json: template.name: expected a string"},
      {R"({"name": "a", "position": [1]})", "template.position: expected [x, y] or [x, y, z]"},
      {R"({"name": "a", "children": [{"name": "b", "components": [{"type": "Nope"}]}]})",
       "template.children[0].components[0].type: unknown component type \"Nope\""},
      {R"({"name": "a", "active": 1})", "template.active: expected true or false"},
  };
  for (const Case& c : cases) {
    // Each text is valid JSON, so parsing succeeds and the refusal comes from FromJson, as an
    // error in the result. The check looks for part of the message, so just the first case covers
    // the file name.
    auto result = TemplateData::FromJson(nlohmann::json::parse(c.json), "cart.json");
    EXPECT_FALSE(result.ok()) << c.json;
    EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
  }
}

}  // namespace
