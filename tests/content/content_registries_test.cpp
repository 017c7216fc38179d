// The registries that content names resolve through, the template resolve
// pass over loaded content, and the level-to-row rule of the balance tables.
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "data/habilidades.h"
#include "platform/template_registry.h"

namespace {

TEST(AssetRegistry, NamesKeepTheirHandleWhenRegisteredAgain) {
  AssetRegistry assets;
  SpriteRef a = assets.AddSprite({"a", "art/a.svg", {}, {}});
  SpriteRef b = assets.AddSprite({"b", "art/b.svg", {}, {}});
  SpriteRef again = assets.AddSprite({"a", "art/a2.svg", {}, {}});
  EXPECT_NE(a, b);
  EXPECT_EQ(again, a);
  EXPECT_EQ(assets.Describe(a).source, "art/a2.svg");
  EXPECT_EQ(assets.SpriteCount(), 2u);
  EXPECT_FALSE(assets.Sprite("c").IsValid());
  // Kinds have separate name spaces.
  EXPECT_FALSE(assets.Clip("a").IsValid());
  assets.Clear();
  EXPECT_FALSE(assets.Sprite("a").IsValid());
}

TEST(TemplateRegistry, ResolvesByNameAndFollowsReplacement) {
  TemplateRegistry registry;
  const ObjectTemplate& first = registry.Register("Bloque", ObjectTemplate("Bloque", [](SceneObject&) {}));
  TemplateRef ref{"Bloque", "content/x.json: prefaps[0]"};
  EXPECT_EQ(registry.Resolve(ref), "");
  EXPECT_EQ(ref.resolved, &first);

  // Registering the name again replaces the template in place.
  const ObjectTemplate& second = registry.Register("Bloque", ObjectTemplate("Bloque v2", [](SceneObject&) {}));
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(ref.Get().Name(), "Bloque v2");

  TemplateRef unset{"", "content/x.json: prefaps[3]"};
  EXPECT_EQ(registry.Resolve(unset), "");
  EXPECT_FALSE(unset.IsResolved());

  TemplateRef unknown{"Nube", "content/x.json: prefaps[4]"};
  EXPECT_EQ(registry.Resolve(unknown), "content/x.json: prefaps[4]: no object template named \"Nube\" is registered");
  EXPECT_FALSE(unknown.IsResolved());
}

TEST(TemplateRegistry, ResolvePassOverContentReportsTheFirstUnknownName) {
  ContentCopy copy;
  ContentResult result = copy.Load();
  ASSERT_TRUE(result.ok()) << result.error;
  Content& content = *result.content;

  TemplateRegistry registry;
  for (TemplateRef* ref : TemplateReferences(content))
    if (ref->IsSet() && ref->name != "Objectos")
      registry.Register(ref->name, ObjectTemplate(ref->name, [](SceneObject&) {}));
  EXPECT_EQ(ResolveTemplates(content, registry), copy.Dir() +
                                                     "/object_polling.json: objectPoolingParticulas[4].prefap: "
                                                     "no object template named \"Objectos\" is registered");

  registry.Register("Objectos", ObjectTemplate("Objectos", [](SceneObject&) {}));
  EXPECT_EQ(ResolveTemplates(content, registry), "");
  EXPECT_EQ(&content.objectPollingSO.objectPoolingParticulas[4].prefap.Get(), registry.Find("Objectos"));
  EXPECT_EQ(&content.contenedorDatos.prefaps[2].Get(), registry.Find("Honda"));
  EXPECT_FALSE(content.contenedorDatos.prefaps[3].IsResolved());  // an unread slot stays unset
}

TEST(BalanceTables, LevelReadsRowLevelMinusOne) {
  std::vector<int> turns{1, 2, 2, 3};
  struct Case {
    int level;
    int expected;
  };
  for (Case c : {Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{4, 3}})
    EXPECT_EQ(PorNivel(turns, c.level), c.expected) << "level " << c.level;
}

}  // namespace
