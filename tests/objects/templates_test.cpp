// The six level-object templates as the level builder's slots name them:
// what each instance carries, how it is wired, what it draws with.
#include <functional>

#include "objects_fixture.h"

namespace {

class TemplatesTest : public ObjectsTest {
 protected:
  // Every sprite of the instance draws with `material`.
  static void ExpectMaterial(SceneObject& o, MaterialRef material) {
    for (SpriteRenderer* s : o.GetComponentsInChildren<SpriteRenderer>(true))
      EXPECT_EQ(s->Material(), material) << o.Name() << ": " << s->Object().Name();
  }
};

TEST_F(TemplatesTest, SlotsZeroToFiveAreTheObjectsTemplatesWiredUp) {
  const MaterialRef dissolve = so->shadersSo.materialSpriteDesaparecer;
  ASSERT_TRUE(dissolve.IsValid());
  ASSERT_TRUE(so->shadersSo.materialGrassInteractive.IsValid());
  const char* names[] = {"Bloque", "Enemigo", "TanqueExplosivo", "Globo", "ObjectoExtra", "GrassInteractive"};
  for (int slot = 0; slot < 6; ++slot) {
    const TemplateRef& ref = so->prefaps.at(static_cast<std::size_t>(slot));
    EXPECT_EQ(ref.name, names[slot]);
    EXPECT_EQ(ref.resolved, TemplateRegistry::Get().Find(names[slot]));
  }

  SceneObject& bloque = so->prefaps[0].Get().Instantiate(scene(), group);
  Bloques* b = bloque.GetComponent<Bloques>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->rb, bloque.GetComponent<Rigidbody>());
  EXPECT_EQ(b->boxCollider, bloque.GetComponent<BoxCollider>());
  EXPECT_EQ(b->circleCollider, bloque.GetComponent<CircleCollider>());
  EXPECT_EQ(b->polygonCollider, bloque.GetComponent<PolygonCollider>());
  EXPECT_EQ(b->spriteRenderer, bloque.GetComponent<SpriteRenderer>());
  EXPECT_EQ(b->spritesDeParticulas, &content->Fondos(kFondosParticulasBloques));
  EXPECT_EQ(b->damage, 5);
  ExpectMaterial(bloque, dissolve);

  SceneObject& enemigo = so->prefaps[1].Get().Instantiate(scene());
  Enemy* e = enemigo.GetComponent<Enemy>();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->rb, enemigo.GetComponent<Rigidbody>());
  EXPECT_EQ(e->boxCollider2D, enemigo.GetComponent<BoxCollider>());
  EXPECT_FALSE(e->boxCollider2D->IsTrigger());
  EXPECT_EQ(e->spriteRenderer, enemigo.GetComponent<SpriteRenderer>());
  ASSERT_NE(e->spriteRendererOjos, nullptr);
  EXPECT_NE(e->spriteRendererOjos, e->spriteRenderer);
  EXPECT_GT(e->spriteRendererOjos->SortingOrder(), e->spriteRenderer->SortingOrder());
  EXPECT_EQ(e->color, (ColorF{1, 1, 1, 1}));
  EXPECT_EQ(e->sizeEnemigoChico, (Vec3{0.3f, 0.3f, 0.3f}));
  EXPECT_EQ(e->sizeEnemigoGrande, (Vec3{0.7f, 0.7f, 0.7f}));
  ExpectMaterial(enemigo, dissolve);

  SceneObject& tanque = so->prefaps[2].Get().Instantiate(scene(), group);
  TanqueExplosivo* t = tanque.GetComponent<TanqueExplosivo>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->rb, tanque.GetComponent<Rigidbody>());
  EXPECT_EQ(t->boxCollider2D, tanque.GetComponent<BoxCollider>());
  EXPECT_EQ(t->pointEffector2D, tanque.GetComponent<ForceField>());
  EXPECT_EQ(t->spriteRenderer, tanque.GetComponent<SpriteRenderer>());
  EXPECT_EQ(t->spritesAnim, &content->fondos.at("spritesAnimTanque"));
  ASSERT_NE(t->collider2d, nullptr);
  // The blast releases blocks and pops balloons through its tag, and marks
  // the force field's reach.
  EXPECT_TRUE(t->collider2d->CompareTag("Explosiones"));
  EXPECT_TRUE(t->collider2d->IsTrigger());
  EXPECT_TRUE(t->collider2d->UsedByForceField());
  EXPECT_FALSE(t->collider2d->Enabled());
  EXPECT_FALSE(t->pointEffector2D->Enabled());
  ASSERT_NE(t->spriteOjosExplosion, nullptr);
  EXPECT_FALSE(t->spriteOjosExplosion->Enabled());
  EXPECT_EQ(t->spriteRenderer->Material(), dissolve);

  SceneObject& globo = so->prefaps[3].Get().Instantiate(scene(), group);
  Globos* g = globo.GetComponent<Globos>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->capsuleCollider2D, globo.GetComponent<CapsuleCollider>());
  EXPECT_EQ(g->spriteRenderer, globo.GetComponent<SpriteRenderer>());
  EXPECT_EQ(g->color, (ColorF{1, 1, 1, 1}));
  ExpectMaterial(globo, dissolve);

  SceneObject& extra = so->prefaps[4].Get().Instantiate(scene(), group);
  ObjectosExtras* x = extra.GetComponent<ObjectosExtras>();
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->circleCollider, extra.GetComponent<CircleCollider>());
  EXPECT_EQ(x->boxCollider, extra.GetComponent<BoxCollider>());
  EXPECT_TRUE(x->circleCollider->IsTrigger());
  EXPECT_TRUE(x->boxCollider->IsTrigger());
  EXPECT_EQ(x->spriteRenderer, extra.GetComponent<SpriteRenderer>());
  ExpectMaterial(extra, dissolve);

  SceneObject& grass = so->prefaps[5].Get().Instantiate(scene());
  GrassInteractive* gi = grass.GetComponent<GrassInteractive>();
  ASSERT_NE(gi, nullptr);
  EXPECT_TRUE(grass.CompareTag("GrassInteractive"));
  EXPECT_EQ(gi->boxCollider2D, grass.GetComponent<BoxCollider>());
  EXPECT_TRUE(gi->boxCollider2D->IsTrigger());
  EXPECT_EQ(gi->spriteRenderer, grass.GetComponent<SpriteRenderer>());
  ExpectMaterial(grass, so->shadersSo.materialGrassInteractive);
}

// The level builder's dissolve hides every placed level object at once:
// the shared material carries it.
TEST_F(TemplatesTest, TheSharedMaterialsDissolveTheLevelsSprites) {
  Bloques& b = Pool<Bloques>(0, group);
  Place(b, {{0, 0, 0}, 0, true, 0, false});
  Material::SetFloat(so->shadersSo.materialSpriteDesaparecer, "_DissolveSpriteDesaparecer", 0);
  Material::SetFloat(so->shadersSo.materialGrassInteractive, "_DissolveGrassInteractive", 0.5f);
  EXPECT_EQ(Material::DissolveAmount(b.spriteRenderer->Material()), 0.f);
  SceneObject& grass = so->prefaps[5].Get().Instantiate(scene());
  EXPECT_EQ(Material::DissolveAmount(grass.GetComponent<SpriteRenderer>()->Material()), 0.5f);
  Material::ResetAll();
}

// Registering needs the tank's frame animation; without it the message
// names the file and the animation.
TEST_F(TemplatesTest, RegisterRefusesContentWithoutTheTanksAnimation) {
  content->fondos.erase("spritesAnimTanque");
  TemplateRegistry registry;
  const std::string error = ObjectTemplates::Register(*content, registry);
  EXPECT_NE(error.find("fondos.json"), std::string::npos) << error;
  EXPECT_NE(error.find("spritesAnimTanque"), std::string::npos) << error;
  EXPECT_EQ(registry.Count(), 0u);
}

}  // namespace
