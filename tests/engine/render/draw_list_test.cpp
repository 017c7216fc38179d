#include <algorithm>

#include "platform/material.h"
#include "platform/particles.h"
#include "platform/sprite.h"
#include "platform/trail.h"
#include "render_fixture.h"

namespace {

class DrawListTest : public RenderFixture {
 protected:
  // Makes an object with one sprite renderer, as a child of parent if one is given. The renderer
  // is returned because tests use it as the key for FindBySource and reach the object through it.
  SpriteRenderer& Put(const std::string& name, SpriteRef sprite, int order, SceneObject* parent = nullptr) {
    SceneObject& o = scene().CreateObject(name, parent);
    auto& r = o.AddComponent<SpriteRenderer>();
    r.SetSprite(sprite);
    r.SetSortingOrder(order);
    return r;
  }
  // Reads the sorted view, not the raw world array. An object with two drawables appears twice.
  static std::vector<std::string> Names(const engine::DrawList& list) {
    std::vector<std::string> out;
    for (const engine::DrawItem* item : list.WorldInOrder()) out.push_back(item->object->Name());
    return out;
  }
};

TEST_F(DrawListTest, OrderIsSortingOrderThenSceneOrder) {
  SpriteRef s = Sprite("s");
  SceneObject& stage = scene().CreateObject("stage");
  auto& a = Put("a", s, 1, &stage);
  auto& b = Put("b", s, 0, &stage);
  Put("a1", s, 0, &a.Object());
  Put("a2", s, 1, &a.Object());
  Put("c", s, -3, &stage);
  // The walk is a, a1, a2, b, c; sorting keeps it among equal orders.
  EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"c", "a1", "b", "a", "a2"}));

  // The walk is now b, a, a1, a2, c, so b passes a1 among the items of order 0, while c still
  // leads with -3.
  b.Object().SetSiblingIndex(0);
  EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"c", "b", "a1", "a", "a2"}));
  b.Object().SetAsLastSibling();
  EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"c", "a1", "b", "a", "a2"}));
}

// The drawables' order is kept between frames; every change of the scene's
// shape that moves them must show in the next frame.
TEST_F(DrawListTest, OrderFollowsNewParentsNewAndFreedDrawables) {
  SpriteRef s = Sprite("s");
  auto& a = Put("a", s, 0);
  auto& b = Put("b", s, 0);
  auto& c = Put("c", s, 0);
  EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"a", "b", "c"}));

  // As a child of a, c is now walked before b, although it was created after it.
  c.Object().SetParent(&a.Object());
  EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"a", "c", "b"}));
  // A second drawable on an object comes after the first; one on a new
  // inactive object comes in when the object does.
  a.Object().AddComponent<SpriteRenderer>().SetSprite(s);
  SceneObject& late = scene().CreateObject("late", &b.Object());
  late.SetActive(false);
  late.AddComponent<SpriteRenderer>().SetSprite(s);
  EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"a", "a", "c", "b"}));
  late.SetActive(true);
  EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"a", "a", "c", "b", "late"}));

  // This takes the child late along with b. The second frame below checks that the kept order
  // stays right once nothing changes any more.
  Destroy(b.Object());
  EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"a", "a", "c"}));
  EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"a", "a", "c"}));
}

// With no backend and nobody reading the list (a headless run), the drawing
// phase gathers nothing and draws nothing; a trail still takes its points.
TEST_F(DrawListTest, NothingIsGatheredWhenNobodyReadsTheList) {
  SpriteRef s = Sprite("s");
  auto& sprite = Put("a", s, 0);
  auto& trail = sprite.Object().AddComponent<TrailRenderer>();
  const TrailRenderer loose;  // on no object, as a template reader makes one for its defaults
  // The fixture turned the list on, so it has to be turned off here.
  render->KeepDrawList(false);
  for (int i = 0; i < 5; ++i) {
    // The object moves every frame because a trail that stands still adds no point; five positions
    // give the five points expected below.
    sprite.Object().SetPosition({static_cast<float>(i), 0, 0});
    runtime.RunFrame();
  }
  EXPECT_TRUE(render->LastFrame().world.empty());
  EXPECT_TRUE(render->LastFrame().vertices.empty());
  EXPECT_EQ(trail.Points().size(), 5u);

  render->KeepDrawList(true);
  const engine::DrawList& list = Frame();
  ASSERT_NE(list.FindBySource(&sprite), nullptr);
  // The list was off while the object moved, so x = 4 shows that the first gathered frame uses the
  // present position.
  EXPECT_NEAR(list.FindBySource(&sprite)->position.x, 4, 1e-6);
  EXPECT_NE(list.FindBySource(&trail), nullptr);
}

TEST_F(DrawListTest, HiddenAndInactiveDrawablesAreLeftOut) {
  SpriteRef s = Sprite("s");
  auto& a = Put("a", s, 0);
  auto& b = Put("b", s, 0);
  // This child is active itself and must vanish through its inactive parent.
  Put("child", s, 0, &b.Object());
  // A renderer with no sprite gives no item, even though it stays enabled to the end of the test.
  Put("none", SpriteRef{}, 0);
  a.SetEnabled(false);
  b.Object().SetActive(false);
  EXPECT_TRUE(Frame().world.empty());
  a.SetEnabled(true);
  EXPECT_EQ(Names(Frame()), (std::vector<std::string>{"a"}));
}

TEST_F(DrawListTest, SpriteQuadFollowsSizePivotTransformAndFlip) {
  // Added directly because the fixture's Sprite() takes no pivot.
  SpriteRef s = AssetRegistry::Get().AddSprite({"box", "box.svg", {{"width", 2}, {"height", 1}, {"pivotX", 0}}, {}});
  auto& r = Put("box", s, 0);
  r.Object().SetPosition({3, 4, 0});
  r.Object().SetLocalScale({2, 3, 1});
  r.SetColor({1, 0.5f, 0, 0.25f});
  r.SetFlipX(true);
  const engine::DrawList& list = Frame();
  const engine::DrawItem* item = list.FindSprite(s);
  ASSERT_NE(item, nullptr);
  // The described size 2 x 1 times the scale 2 x 3.
  EXPECT_EQ(item->size, (Vec2{4, 3}));
  ASSERT_EQ(item->vertexCount, 4u);
  const auto* v = &list.vertices[item->firstVertex];
  EXPECT_EQ(v[0].position, (Vec3{3, 2.5f, 0}));  // pivot at the left edge, centred in y
  EXPECT_EQ(v[2].position, (Vec3{7, 5.5f, 0}));
  // Flipping swaps the texture coordinates and leaves the corners in place, so the left corner now
  // reads u = 1.
  EXPECT_EQ(v[0].uv, (Vec2{1, 0}));  // flipped
  // Channels are rounded to the nearest value: 0.5 * 255 = 127.5 gives 128, and 0.25 * 255 = 63.75
  // gives 64.
  EXPECT_EQ(v[0].color, (ColorRgba8{255, 128, 0, 64}));

  r.Object().SetRotation(90);
  const engine::DrawList& turned = Frame();
  const auto* w = &turned.vertices[turned.FindSprite(s)->firstVertex];
  // Corner 2 lies at (4, 1.5) from the pivot after scaling. A quarter turn makes that (-1.5, 4),
  // so it lands at (1.5, 8).
  EXPECT_NEAR(w[2].position.x, 3 - 1.5f, 1e-5);
  EXPECT_NEAR(w[2].position.y, 4 + 4, 1e-5);
}

TEST_F(DrawListTest, DissolveComesFromTheSharedMaterialByName) {
  SpriteRef s = Sprite("s");
  MaterialRef dissolve = AssetRegistry::Get().AddMaterial(
      {"dissolve", "dissolve", {{"_DissolveSpriteDesaparecer", 1}}, {}});
  MaterialRef plain = AssetRegistry::Get().AddMaterial({"plain", "sprite", {{"_DissolveX", 0.2f}}, {}});
  auto& a = Put("a", s, 0);
  auto& b = Put("b", s, 0);
  auto& c = Put("c", s, 0);
  a.SetMaterial(dissolve);
  b.SetMaterial(dissolve);
  c.SetMaterial(plain);
  // Asking twice for the same name must give the same id, so callers can keep it.
  int id = Material::PropertyToID("_DissolveSpriteDesaparecer");
  EXPECT_EQ(id, Material::PropertyToID("_DissolveSpriteDesaparecer"));
  EXPECT_FLOAT_EQ(Material::GetFloat(dissolve, id), 1);

  // The value belongs to the material, not to a renderer, so one call changes both a and b.
  Material::SetFloat(dissolve, id, 0.3f);
  const engine::DrawList& list = Frame();
  EXPECT_FLOAT_EQ(list.FindBySource(&a)->dissolve, 0.3f);
  EXPECT_FLOAT_EQ(list.FindBySource(&b)->dissolve, 0.3f);
  // The plain material has a property whose name starts with _Dissolve, but it is described as
  // "sprite", so its 0.2 is not used and the item carries 1.
  EXPECT_FLOAT_EQ(list.FindBySource(&c)->dissolve, 1);  // not a dissolving material
  Material::SetFloat(dissolve, "_DissolveSpriteDesaparecer", -2);
  // The draw item limits the value to no less than 0.
  EXPECT_FLOAT_EQ(Frame().FindBySource(&a)->dissolve, 0);
  EXPECT_FLOAT_EQ(Material::GetFloat(plain, "missing"), 0);
  Material::ResetAll();
  // ResetAll drops the values set at run time and brings back the described one.
  EXPECT_FLOAT_EQ(Material::GetFloat(dissolve, id), 1);
}

// Sizes and dissolve parameters are read from the descriptions once; a
// description given again (content loaded again) must still be seen.
TEST_F(DrawListTest, SpritesAndMaterialsDescribedAgainDrawByTheNewDescription) {
  SpriteRef s = Sprite("s", 2, 1);
  MaterialRef m = AssetRegistry::Get().AddMaterial({"m", "dissolve", {{"_DissolveA", 0.25f}}, {}});
  auto& r = Put("a", s, 0);
  r.SetMaterial(m);
  const engine::DrawItem* item = Frame().FindBySource(&r);
  ASSERT_NE(item, nullptr);
  EXPECT_FLOAT_EQ(item->size.x, 2);
  EXPECT_FLOAT_EQ(item->dissolve, 0.25f);

  // Describing a known name again returns the same handle, so the renderer needs no new SetSprite
  // or SetMaterial call to draw the new size and value.
  EXPECT_EQ(Sprite("s", 3, 1), s);
  EXPECT_EQ(AssetRegistry::Get().AddMaterial({"m", "dissolve", {{"_DissolveA", 0.75f}}, {}}), m);
  item = Frame().FindBySource(&r);
  EXPECT_FLOAT_EQ(item->size.x, 3);
  EXPECT_FLOAT_EQ(item->dissolve, 0.75f);
  EXPECT_EQ(AssetRegistry::Get().AddMaterial({"m", "sprite", {{"_DissolveA", 0.75f}}, {}}), m);
  EXPECT_FLOAT_EQ(Frame().FindBySource(&r)->dissolve, 1);  // no longer dissolving
}

TEST_F(DrawListTest, OverlayComesAfterTheWorldInSubmissionOrder) {
  SpriteRef s = Sprite("s");
  Put("world", s, 100);
  int first = 1, second = 2;
  render->AddOverlaySource([&](engine::DrawList& l) { l.AddOverlayRect({10, 20, 30, 40}, s, {}, &first); });
  int key = render->AddOverlaySource([&](engine::DrawList& l) {
    l.AddOverlayRect({0, 0, 5, 5}, {}, {1, 0, 0, 1}, &second);
    l.AddOverlayText({"hola", {0, 0, 50, 10}, {}, &second});
  });
  const engine::DrawList& list = Frame();
  ASSERT_EQ(list.overlay.size(), 2u);
  EXPECT_EQ(list.overlay[0].source, &first);
  EXPECT_EQ(list.overlay[0].position, (Vec3{25, 40, 0}));
  EXPECT_EQ(list.overlay[1].source, &second);
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_EQ(list.texts[0].text, "hola");
  render->RemoveOverlaySource(key);
  EXPECT_EQ(Frame().overlay.size(), 1u);
}

TEST_F(DrawListTest, ParticleBurstUsesTheSheetSpriteAndDeactivatesWhenDone) {
  SpriteRef dust = Sprite("dust"), smoke = Sprite("smoke");
  SceneObject& o = scene().CreateObject("burst");
  // The object is inactive during setup because activating it starts the burst, which must find
  // the settings and the sprite in place.
  o.SetActive(false);
  auto& e = o.AddComponent<ParticleEmitter>();
  e.settings.burstCount = 7;
  e.settings.lifetimeMin = e.settings.lifetimeMax = 0.5f;
  e.settings.deactivateWhenDone = true;
  e.SetSheetSprite(0, dust);

  o.SetPosition({2, 3, 0});
  o.SetActive(true);
  // The burst is made inside SetActive, before any frame has run.
  EXPECT_EQ(e.ParticleCount(), 7);
  const engine::DrawList& list = Frame();
  const engine::DrawItem* item = list.FindBySource(&e);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->sprite, dust);
  // Each particle is a quad of two triangles, so seven particles need 42 indices.
  EXPECT_EQ(item->indexCount, 7u * 6u);

  // Longer than the 0.5 s lifetime, so the whole burst has ended and the emitter has switched its
  // object off.
  runtime.RunForSeconds(0.6f);
  EXPECT_FALSE(o.ActiveSelf());
  EXPECT_EQ(e.ParticleCount(), 0);

  // Taken again with another image: the new burst shows it.
  e.SetSheetSprite(0, smoke);
  o.SetActive(true);
  EXPECT_EQ(Frame().FindBySource(&e)->sprite, smoke);
  e.Clear();
  // An emitter without particles adds no item at all.
  EXPECT_EQ(Frame().FindBySource(&e), nullptr);
}

TEST_F(DrawListTest, ParticlesFallAndStopLetsTheLivingOnesFinish) {
  SceneObject& o = scene().CreateObject("flight");
  o.SetActive(false);
  auto& e = o.AddComponent<ParticleEmitter>();
  e.settings.playOnActivate = false;
  o.SetActive(true);
  EXPECT_EQ(e.ParticleCount(), 0);
  e.settings.burstCount = 0;
  e.settings.ratePerSecond = 60;
  e.settings.looping = true;
  e.settings.lifetimeMin = e.settings.lifetimeMax = 0.6f;
  e.settings.speedMin = e.settings.speedMax = 0;
  e.Play();
  runtime.RunFrames(30);
  int count = e.ParticleCount();
  // At 60 a second one particle is born per frame, and after 30 frames none has reached its 0.6 s,
  // or 36 frames. The tolerance allows for rounding at either end.
  EXPECT_NEAR(count, 30, 2);
  for (const auto& p : e.Particles()) EXPECT_LE(p.position.y, 0);
  // Particles are kept oldest first.
  EXPECT_LT(e.Particles().front().position.y, e.Particles().back().position.y);  // older fell further
  e.Stop();
  runtime.RunFrames(10);
  // By frame 40 the first few are past their 36 frames, and Stop lets no new ones replace them,
  // while the later ones still live.
  EXPECT_LT(e.ParticleCount(), count);
  EXPECT_TRUE(e.IsAlive());
  runtime.RunFrames(60);
  EXPECT_FALSE(e.IsAlive());
  EXPECT_TRUE(o.ActiveSelf());  // not asked to deactivate
}

TEST_F(DrawListTest, TrailFollowsItsObjectAndAgesOut) {
  SceneObject& o = scene().CreateObject("ball");
  auto& t = o.AddComponent<TrailRenderer>();
  t.SetTime(0.5f);
  t.SetWidth(0.4f, 0);
  t.SetHeadColor({1, 0, 0, 1});
  t.SetTailColor({0, 0, 1, 0});
  for (int i = 0; i < 12; ++i) {
    o.SetPosition({static_cast<float>(i), 0, 0});
    runtime.RunFrame();
  }
  // Half a second at 60 frames per second: about 30 points, all here.
  EXPECT_EQ(t.Points().size(), 12u);
  const engine::DrawList& list = render->LastFrame();
  const engine::DrawItem* item = list.FindBySource(&t);
  ASSERT_NE(item, nullptr);
  // The strip has two vertices per point, oldest point first, so the last pair is the head and
  // firstVertex belongs to the tail.
  const engine::DrawVertex& headA = list.vertices[item->firstVertex + item->vertexCount - 2];
  const engine::DrawVertex& headB = list.vertices[item->firstVertex + item->vertexCount - 1];
  EXPECT_NEAR(headA.position.x, 11, 1e-5);
  // The trail runs along x, so its full head width of 0.4 shows as a difference in y.
  EXPECT_NEAR(headB.position.y - headA.position.y, 0.4f, 1e-5);
  EXPECT_EQ(headA.color.r, 255);
  EXPECT_LT(list.vertices[item->firstVertex].color.r, headA.color.r);  // the tail has aged

  t.SetEmitting(false);
  // Longer than the trail's 0.5 s, so every point ages out once no new ones are added.
  runtime.RunForSeconds(0.6f);
  EXPECT_TRUE(t.Points().empty());
  t.SetEmitting(true);
  runtime.RunFrames(3);
  EXPECT_EQ(t.Points().size(), 1u);  // standing still adds no point
  t.Clear();
  EXPECT_TRUE(t.Points().empty());
}

}  // namespace
