#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/headless/headless_runtime.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "platform/template_data.h"
#include "platform/trail.h"

namespace {

// Names the objects its object touched.
struct ContactLog : Component {
  // A name is added for each contact that begins, so a second contact with the same object would
  // show up as a second entry.
  std::vector<std::string> touched;
  void OnContactBegin(const Contact& c) override { touched.push_back(c.otherObject->Name()); }
};

class EngineTemplateDataTest : public ::testing::Test {
 protected:
  // Registers the assets that the JSON refers to by name and keeps their handles, so a test can
  // check that a name led to the right one.
  void SetUp() override {
    AssetRegistry& assets = AssetRegistry::Get();
    crate = assets.AddSprite({"crate", "sprites/crate.svg", {}, {}});
    spark0 = assets.AddSprite({"spark0", "sprites/spark0.svg", {}, {}});
    spark1 = assets.AddSprite({"spark1", "sprites/spark1.svg", {}, {}});
    pop = assets.AddClip({"pop", "synth:pop", {}, {}});
    glow = assets.AddMaterial({"glow", "dissolve", {{"_DissolveSprite", 1}}, {}});
  }

  // Wraps the text of one component in a minimal template. The text is pasted in unchanged, so it
  // must be a valid JSON object, or the parse throws. The component has index 0, which is why the
  // expected errors start with template.components[0].
  static nlohmann::json WithComponent(const std::string& component) {
    return nlohmann::json::parse(R"({"name": "Thing", "components": [)" + component + "]}");
  }

  // Made before SetUp runs, so the runtime exists when the assets are added and objects are built.
  engine::HeadlessRuntime rt = engine::MakeHeadlessRuntime();
  SpriteRef crate, spark0, spark1;
  ClipRef pop;
  MaterialRef glow;
};

TEST_F(EngineTemplateDataTest, BuildsEachComponentTypeWithTheDescribedValues) {
  struct Case {
    const char* component;
    // A std::function, because some checks capture the fixture to compare asset handles while
    // others capture nothing.
    std::function<void(SceneObject&)> check;
  };
  // One entry for each kind of component, with a second for Rigidbody and SpriteRenderer to show
  // what happens to keys left out. Most values differ from what a new component would have, so a
  // key that was ignored would fail its check.
  const Case cases[] = {
      {R"({"type": "Rigidbody", "bodyType": "Kinematic", "mass": 2.5, "gravityScale": 0.5,
           "linearDamping": 0.1, "angularDamping": 0.2, "bullet": true,
           "constraints": ["FreezeRotation", "FreezePositionX"], "velocity": [1, 2],
           "angularVelocity": 90})",
       [](SceneObject& o) {
         Rigidbody* b = o.GetComponent<Rigidbody>();
         // A failed ASSERT returns only from this lambda, so the loop still destroys the object
         // and goes on to the next case.
         ASSERT_NE(b, nullptr);
         EXPECT_EQ(b->GetBodyType(), BodyType::Kinematic);
         EXPECT_FLOAT_EQ(b->Mass(), 2.5f);
         EXPECT_FLOAT_EQ(b->GravityScale(), 0.5f);
         EXPECT_FLOAT_EQ(b->LinearDamping(), 0.1f);
         EXPECT_FLOAT_EQ(b->AngularDamping(), 0.2f);
         EXPECT_TRUE(b->IsBullet());
         // The names in the list are combined into one set of flags.
         EXPECT_EQ(b->Constraints(), kFreezeRotation | kFreezePositionX);
         // The velocities are read back with a small tolerance, not compared as exact floats.
         EXPECT_NEAR(b->Velocity().x, 1, 1e-4);
         EXPECT_NEAR(b->Velocity().y, 2, 1e-4);
         EXPECT_NEAR(b->AngularVelocity(), 90, 1e-3);
       }},
      {R"({"type": "Rigidbody", "constraints": ["FreezeAll"]})",
       [](SceneObject& o) {
         Rigidbody* b = o.GetComponent<Rigidbody>();
         ASSERT_NE(b, nullptr);
         // The body type and the mass were left out too, so these are defaults: a dynamic body
         // with mass 1.
         EXPECT_EQ(b->GetBodyType(), BodyType::Dynamic);
         EXPECT_FLOAT_EQ(b->Mass(), 1);
         EXPECT_FLOAT_EQ(b->AngularDamping(), 0.05f) << "a key left out keeps the default";
         EXPECT_EQ(b->Constraints(), kFreezeAll);
       }},
      {R"({"type": "CircleCollider", "radius": 0.7, "trigger": true, "usedByForceField": true,
           "offset": [0.1, -0.2], "friction": 0.9, "bounciness": 0.3, "layer": 5})",
       [](SceneObject& o) {
         CircleCollider* c = o.GetComponent<CircleCollider>();
         ASSERT_NE(c, nullptr);
         EXPECT_FLOAT_EQ(c->Radius(), 0.7f);
         EXPECT_TRUE(c->IsTrigger());
         EXPECT_TRUE(c->UsedByForceField());
         EXPECT_EQ(c->Offset(), (Vec2{0.1f, -0.2f}));
         EXPECT_FLOAT_EQ(c->Friction(), 0.9f);
         EXPECT_FLOAT_EQ(c->Bounciness(), 0.3f);
         EXPECT_EQ(c->Layer(), 5);
         // Left out of the data, so the collider is enabled.
         EXPECT_TRUE(c->Enabled());
       }},
      {R"({"type": "BoxCollider", "size": [2, 3], "enabled": false})",
       [](SceneObject& o) {
         BoxCollider* c = o.GetComponent<BoxCollider>();
         ASSERT_NE(c, nullptr);
         EXPECT_EQ(c->Size(), (Vec2{2, 3}));
         EXPECT_FALSE(c->Enabled());
         // The origin is the centre of this 2 by 3 box, so only its being disabled can make the
         // test miss.
         EXPECT_FALSE(c->OverlapPoint({0, 0})) << "a disabled collider takes part in nothing";
       }},
      {R"({"type": "CapsuleCollider", "size": [0.5, 2], "layer": 31})",
       [](SceneObject& o) {
         CapsuleCollider* c = o.GetComponent<CapsuleCollider>();
         ASSERT_NE(c, nullptr);
         EXPECT_EQ(c->Size(), (Vec2{0.5f, 2}));
         EXPECT_EQ(c->Layer(), 31);
         // With height 2 the capsule reaches up to y = 1, so 0.9 is inside. A shape that took only
         // the width of 0.5 would end at 0.25.
         EXPECT_TRUE(c->OverlapPoint({0, 0.9f}));
       }},
      {R"({"type": "PolygonCollider", "points": [[0, 0], [2, 0], [0, 2]]})",
       [](SceneObject& o) {
         PolygonCollider* c = o.GetComponent<PolygonCollider>();
         ASSERT_NE(c, nullptr);
         EXPECT_EQ(c->Points(), (std::vector<Vec2>{{0, 0}, {2, 0}, {0, 2}}));
         // The slanted side runs along x + y = 2. This point has the sum 1 and is inside; the next
         // has 3 and is outside, though both lie within the bounding box.
         EXPECT_TRUE(c->OverlapPoint({0.5f, 0.5f}));
         EXPECT_FALSE(c->OverlapPoint({1.5f, 1.5f}));
       }},
      {R"({"type": "EdgeCollider", "points": [[-1, 0], [1, 0.5]], "friction": 0})",
       [](SceneObject& o) {
         EdgeCollider* c = o.GetComponent<EdgeCollider>();
         ASSERT_NE(c, nullptr);
         EXPECT_EQ(c->Points(), (std::vector<Vec2>{{-1, 0}, {1, 0.5f}}));
         // An explicit 0 has to arrive as 0 and not be taken for a missing key.
         EXPECT_FLOAT_EQ(c->Friction(), 0);
       }},
      {R"({"type": "ForceField", "magnitude": -4, "falloff": "InverseSquare"})",
       [](SceneObject& o) {
         ForceField* f = o.GetComponent<ForceField>();
         ASSERT_NE(f, nullptr);
         // A negative magnitude is accepted here, unlike a negative radius or damping.
         EXPECT_FLOAT_EQ(f->ForceMagnitude(), -4);
         EXPECT_EQ(f->Falloff(), ForceFalloff::InverseSquare);
       }},
      {R"({"type": "SpriteRenderer", "sprite": "crate", "color": [1, 0, 0.5, 0.25],
           "sortingOrder": 3, "flipX": true, "material": "glow"})",
       [this](SceneObject& o) {
         SpriteRenderer* s = o.GetComponent<SpriteRenderer>();
         ASSERT_NE(s, nullptr);
         // The name must lead to the same handle that the registry gave out in SetUp.
         EXPECT_EQ(s->Sprite(), crate);
         EXPECT_EQ(s->Color(), (ColorF{1, 0, 0.5f, 0.25f}));
         EXPECT_EQ(s->SortingOrder(), 3);
         EXPECT_TRUE(s->FlipX());
         EXPECT_FALSE(s->FlipY());
         EXPECT_EQ(s->Material(), glow);
       }},
      {R"({"type": "SpriteRenderer", "color": [0, 1, 0], "flipY": true})",
       [](SceneObject& o) {
         SpriteRenderer* s = o.GetComponent<SpriteRenderer>();
         ASSERT_NE(s, nullptr);
         // Leaving out the sprite is no error; the renderer just has an invalid reference.
         EXPECT_FALSE(s->Sprite().IsValid());
         EXPECT_EQ(s->Color(), (ColorF{0, 1, 0, 1})) << "alpha 1 when left out";
         EXPECT_TRUE(s->FlipY());
       }},
      {R"({"type": "TrailRenderer", "sprite": "spark0", "headColor": [1, 1, 0], "tailColor": [1, 0, 0, 0],
           "time": 1.5, "headWidth": 0.4, "tailWidth": 0.1, "minVertexDistance": 0.2,
           "emitting": false, "sortingOrder": -2})",
       [this](SceneObject& o) {
         TrailRenderer* t = o.GetComponent<TrailRenderer>();
         ASSERT_NE(t, nullptr);
         EXPECT_EQ(t->Sprite(), spark0);
         // Three numbers get alpha 1, while the tail colour gives its own alpha of 0, which must
         // be kept.
         EXPECT_EQ(t->HeadColor(), (ColorF{1, 1, 0, 1}));
         EXPECT_EQ(t->TailColor(), (ColorF{1, 0, 0, 0}));
         EXPECT_FLOAT_EQ(t->Time(), 1.5f);
         EXPECT_FLOAT_EQ(t->HeadWidth(), 0.4f);
         EXPECT_FLOAT_EQ(t->TailWidth(), 0.1f);
         EXPECT_FLOAT_EQ(t->MinVertexDistance(), 0.2f);
         EXPECT_FALSE(t->Emitting());
         // Orders below zero are allowed.
         EXPECT_EQ(t->SortingOrder(), -2);
       }},
      {R"({"type": "ParticleEmitter", "sheet": ["spark0", "spark1"], "burstCount": 5,
           "ratePerSecond": 10, "duration": 2, "looping": true, "lifetimeMin": 0.1,
           "lifetimeMax": 0.3, "speedMin": 1, "speedMax": 1, "directionDegrees": 45,
           "spreadDegrees": 30, "sizeMin": 0.1, "sizeMax": 0.2, "endSizeFactor": 0.5,
           "gravity": [0, -2], "spinDegreesPerSecond": 0, "startColor": [1, 0.5, 0],
           "endColor": [0, 0, 1, 0], "playOnActivate": false, "deactivateWhenDone": true})",
       [this](SceneObject& o) {
         ParticleEmitter* e = o.GetComponent<ParticleEmitter>();
         ASSERT_NE(e, nullptr);
         const ParticleSettings& s = e->settings;
         EXPECT_EQ(e->SheetFrameCount(), 2);
         // The sheet keeps the order of the list, as the frames are found by index.
         EXPECT_EQ(e->SheetSprite(0), spark0);
         EXPECT_EQ(e->SheetSprite(1), spark1);
         EXPECT_EQ(s.burstCount, 5);
         EXPECT_FLOAT_EQ(s.ratePerSecond, 10);
         EXPECT_FLOAT_EQ(s.duration, 2);
         EXPECT_TRUE(s.looping);
         EXPECT_FLOAT_EQ(s.lifetimeMin, 0.1f);
         EXPECT_FLOAT_EQ(s.lifetimeMax, 0.3f);
         // Equal limits are accepted; only a maximum below its minimum is refused, as the lifetime
         // case in the next test shows.
         EXPECT_FLOAT_EQ(s.speedMin, 1);
         EXPECT_FLOAT_EQ(s.speedMax, 1);
         EXPECT_FLOAT_EQ(s.directionDegrees, 45);
         EXPECT_FLOAT_EQ(s.spreadDegrees, 30);
         EXPECT_FLOAT_EQ(s.sizeMin, 0.1f);
         EXPECT_FLOAT_EQ(s.sizeMax, 0.2f);
         EXPECT_FLOAT_EQ(s.endSizeFactor, 0.5f);
         EXPECT_EQ(s.gravity, (Vec2{0, -2}));
         EXPECT_FLOAT_EQ(s.spinDegreesPerSecond, 0);
         EXPECT_EQ(s.startColor, (ColorF{1, 0.5f, 0, 1}));
         EXPECT_EQ(s.endColor, (ColorF{0, 0, 1, 0}));
         EXPECT_FALSE(s.playOnActivate);
         EXPECT_TRUE(s.deactivateWhenDone);
         EXPECT_FALSE(e->IsAlive()) << "not played on activation";
       }},
      {R"({"type": "AudioSource", "clip": "pop", "volume": 0.25, "loop": true,
           "playOnAwake": true, "mixerGroup": "SfxVolume"})",
       [this](SceneObject& o) {
         AudioSource* a = o.GetComponent<AudioSource>();
         ASSERT_NE(a, nullptr);
         EXPECT_EQ(a->Clip(), pop);
         EXPECT_FLOAT_EQ(a->Volume(), 0.25f);
         EXPECT_TRUE(a->Loop());
         EXPECT_TRUE(a->PlayOnAwake());
         EXPECT_EQ(a->MixerGroup(), "SfxVolume");
         // No frame has run since Instantiate, so the clip and the play-on-awake flag must be in
         // place before the source is first activated.
         EXPECT_TRUE(a->IsPlaying()) << "played when first activated";
       }},
      {R"({"type": "Camera", "fieldOfView": 40, "depth": 2, "backgroundColor": [0, 0, 0],
           "rect": [0.5, 0, 0.5, 1], "clearFlags": "DepthOnly", "cullingMask": 3,
           "nearClip": 0.5, "farClip": 50})",
       [](SceneObject& o) {
         Camera* c = o.GetComponent<Camera>();
         ASSERT_NE(c, nullptr);
         EXPECT_FLOAT_EQ(c->FieldOfView(), 40);
         EXPECT_FLOAT_EQ(c->Depth(), 2);
         EXPECT_EQ(c->BackgroundColor(), (ColorF{0, 0, 0, 1}));
         // The order is x, y, width, height, so this camera covers the right half of the screen.
         EXPECT_EQ(c->Rect(), (RectF{0.5f, 0, 0.5f, 1}));
         EXPECT_EQ(c->ClearFlags(), CameraClear::kDepthOnly);
         // The value 3 sets bits 0 and 1 of the mask.
         EXPECT_EQ(c->CullingMask(), 3);
         EXPECT_FLOAT_EQ(c->NearClip(), 0.5f);
         EXPECT_FLOAT_EQ(c->FarClip(), 50);
         // The main camera is the one just built, the only one in this table.
         EXPECT_EQ(Camera::Main(), c);
       }},
  };
  // Each case goes the whole way: parse, build, check, destroy. The trace prints the component's
  // JSON, which tells the cases apart when one fails.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    auto result = TemplateData::FromJson(WithComponent(c.component), "good.json");
    ASSERT_TRUE(result.ok()) << result.error;
    SceneObject& object = result.value.Instantiate();
    c.check(object);
    // A frame runs after Destroy, so that one case's object does not linger in the scene of the
    // next.
    Destroy(object);
    rt->RunFrame();
  }
}

TEST_F(EngineTemplateDataTest, RefusesBadParamsWithThePathOfTheField) {
  struct Case {
    const char* component;
    const char* message;  // after "bad.json: template.components[0]."
  };
  const Case cases[] = {
      {R"({"type": "CircleCollider", "radius": "big"})", "radius: expected a number of at least 0"},
      {R"({"type": "CircleCollider", "radius": -1})", "radius: expected a number of at least 0"},
      {R"({"type": "CircleCollider", "radus": 1})", "radus: unknown key"},
      {R"({"type": "BoxCollider", "size": [1]})", "size: expected [x, y], each at least 0"},
      {R"({"type": "BoxCollider", "layer": 32})", "layer: expected a whole number from 0 to 31"},
      {R"({"type": "BoxCollider", "layer": 1.5})", "layer: expected a whole number from 0 to 31"},
      {R"({"type": "BoxCollider", "offset": {"x": 1}})", "offset: expected [x, y]"},
      {R"({"type": "CapsuleCollider", "trigger": 1})", "trigger: expected true or false"},
      {R"({"type": "PolygonCollider", "points": [[0, 0], [1, 0]]})", "points: expected a list of at least 3 points"},
      {R"({"type": "EdgeCollider", "points": [[0, 0], [1, "a"]]})", "points[1]: expected [x, y]"},
      {R"({"type": "Rigidbody", "bodyType": "Floating"})", R"(bodyType: expected "Dynamic", "Kinematic" or "Static")"},
      {R"({"type": "Rigidbody", "constraints": ["FreezeRotation", "Spin"]})",
       R"(constraints[1]: expected "FreezePositionX", "FreezePositionY", "FreezeRotation", "FreezePosition" or "FreezeAll")"},
      {R"({"type": "Rigidbody", "constraints": "FreezeAll"})", "constraints: expected a list of"},
      {R"({"type": "Rigidbody", "mass": 0})", "mass: expected a number above 0"},
      {R"({"type": "Rigidbody", "linearDamping": -0.5})", "linearDamping: expected a number of at least 0"},
      {R"({"type": "ForceField", "falloff": "Cubic"})",
       R"(falloff: expected "None", "InverseLinear" or "InverseSquare")"},
      {R"({"type": "ForceField", "magnitude": 3, "strength": 3})", "strength: unknown key"},
      {R"({"type": "SpriteRenderer", "sprite": "nosuch"})", R"(sprite: unknown sprite "nosuch")"},
      {R"({"type": "SpriteRenderer", "sprite": 7})", "sprite: expected a sprite name"},
      {R"({"type": "SpriteRenderer", "material": "nosuch"})", R"(material: unknown material "nosuch")"},
      {R"({"type": "SpriteRenderer", "color": [1, 0, 2]})",
       "color: expected [r, g, b] or [r, g, b, a], each from 0 to 1"},
      {R"({"type": "SpriteRenderer", "sortingOrder": "front"})", "sortingOrder: expected a whole number"},
      {R"({"type": "TrailRenderer", "time": -1})", "time: expected a number of at least 0"},
      {R"({"type": "ParticleEmitter", "sheet": ["spark0", "nosuch"]})", R"(sheet[1]: unknown sprite "nosuch")"},
      {R"({"type": "ParticleEmitter", "lifetimeMin": 2, "lifetimeMax": 1})",
       "lifetimeMax: expected at least lifetimeMin"},
      {R"({"type": "ParticleEmitter", "spreadDegrees": 400})", "spreadDegrees: expected a number from 0 to 360"},
      {R"({"type": "AudioSource", "clip": "nosuch"})", R"(clip: unknown clip "nosuch")"},
      {R"({"type": "AudioSource", "volume": 1.5})", "volume: expected a number from 0 to 1"},
      {R"({"type": "AudioSource", "mixerGroup": 3})", "mixerGroup: expected a string"},
      {R"({"type": "Camera", "rect": [0, 0, 1]})", "rect: expected [x, y, width, height]"},
      {R"({"type": "Camera", "fieldOfView": 180})", "fieldOfView: expected a number from 1 to 179"},
      {R"({"type": "Camera", "nearClip": 5, "farClip": 2})", "farClip: expected a number above nearClip"},
      {R"({"type": "Camera", "enabled": "no"})", "enabled: expected true or false"},
  };
  for (const Case& c : cases) {
    auto result = TemplateData::FromJson(WithComponent(c.component), "bad.json");
    EXPECT_FALSE(result.ok()) << c.component;
    EXPECT_EQ(result.error.rfind(std::string("bad.json: template.components[0].") + c.message, 0), 0u)
        << c.component << "\n  gave: " << result.error;
  }

  auto nested = TemplateData::FromJson(nlohmann::json::parse(R"({"name": "a", "children": [
      {"name": "b", "components": [{"type": "Rigidbody"}, {"type": "CircleCollider", "friction": -1}]}]})"),
                                       "bad.json");
  EXPECT_EQ(nested.error, "bad.json: template.children[0].components[1].friction: expected a number of at least 0");
}

// The ground's top face is at -1 + 0.5 = -0.5, so a ball with radius 0.25 comes to rest with its
// centre at -0.25. Both balls come from one template, which shows that it can be instantiated more
// than once and gives separate objects.
TEST_F(EngineTemplateDataTest, TemplateFromDataFallsOntoGroundFromDataTwice) {
  // Registered before the ball's data is read, because that data names this type. The builder
  // ignores its JSON, as the component has nothing to set.
  TemplateData::RegisterComponent("ContactLog",
                                  [](SceneObject& o, const nlohmann::json&) { o.AddComponent<ContactLog>(); });
  auto ground = TemplateData::FromJson(nlohmann::json::parse(R"({
      "name": "Ground", "position": [0, -1],
      "components": [{"type": "BoxCollider", "size": [20, 1], "friction": 1}]})"),
                                       "ground.json");
  // Friction and a strong angular damping keep the balls from rolling away, so their x can be
  // checked at the end.
  auto ball = TemplateData::FromJson(nlohmann::json::parse(R"({
      "name": "Ball", "position": [0, 3],
      "components": [{"type": "Rigidbody", "mass": 0.5, "angularDamping": 5},
                     {"type": "CircleCollider", "radius": 0.25, "friction": 1},
                     {"type": "ContactLog"}]})"),
                                     "ball.json");
  ASSERT_TRUE(ground.ok()) << ground.error;
  ASSERT_TRUE(ball.ok()) << ball.error;

  ground.value.Instantiate();
  SceneObject& left = ball.value.Instantiate();
  SceneObject& right = ball.value.Instantiate();
  // The template puts both balls at the same place. They are moved apart before the first frame, 4
  // units from each other, so they do not meet on the way down.
  left.SetPosition({-2, 3, 0});
  right.SetPosition({2, 5, 0});
  // Long enough for the higher ball to fall 5.25 units and settle.
  rt->RunForSeconds(3);

  for (SceneObject* b : {&left, &right}) {
    // Exactly one entry: each ball met the ground once, without lifting off and landing again, and
    // did not touch the other ball.
    EXPECT_EQ(b->GetComponent<ContactLog>()->touched, (std::vector<std::string>{"Ground"}));
    // Resting on the ground's top face (y = -0.5) by its radius.
    EXPECT_NEAR(b->Position().y, -0.25f, 0.02f);
  }
  // Neither ball has drifted sideways from where it was dropped.
  EXPECT_NEAR(left.Position().x, -2, 0.05f);
  EXPECT_NEAR(right.Position().x, 2, 0.05f);
}

}  // namespace
