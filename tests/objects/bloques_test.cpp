// Blocks: the entry step with each combination of the record's kinematic
// flag and rotation lock, the type's colliders, and the exit at a rebuild.
#include <cmath>

#include "case_name.h"
#include "objects/bloque_formas.h"
#include "objects_fixture.h"

namespace {

class BloquesTest : public ObjectsTest {
 protected:
  Bloques& NewBlock() { return Pool<Bloques>(0, group); }
  static bool Stopped(const Bloques& b) {
    return b.rb->GravityScale() == 0 && !b.rb->IsAwake() && !b.polygonCollider->Enabled() &&
           !b.circleCollider->Enabled() && !b.boxCollider->Enabled();
  }
  int ActiveDebris() const {
    int n = 0;
    for (SceneObject* o : so->poolP.at(1)) n += o->ActiveSelf() ? 1 : 0;
    return n;
  }
};

struct EntryCase {
  const char* name;
  bool isKinematic;
  bool congelarRotacionZ;
  unsigned locks;  // the body's locks after the entry
  float gravity;
  bool falls;          // leaves its place under gravity
  bool keepsRotation;  // falls (or stands) still at its placed 30 degrees
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class BloquesEntradaTest : public BloquesTest, public ::testing::WithParamInterface<EntryCase> {};

// Each block is first placed with the opposite record and left, as a pooled
// block from an earlier attempt would be, so nothing may carry over. It
// stands tilted 30 degrees two units above a floor. Mid-fall the record's
// locks hold; a falling block then lands at a squared speed of about 26,
// which releases it (the impact rule), so it tips over with its rotation
// free, while a locked block stands where it was placed.
TEST_P(BloquesEntradaTest, ReadsTheRecordBackIntoLocksAndGravity) {
  const EntryCase c = GetParam();
  Floor(-2);
  Bloques& b = NewBlock();
  PosicionesBloques r{{0, 0, 0}, 30, c.isKinematic, 1, c.congelarRotacionZ};
  PosicionesBloques before{{5, 5, 0}, 0, !c.isKinematic, 2, !c.congelarRotacionZ};
  Place(b, before);
  b.spriteRenderer->SetSprite(so->contenedorTipoBloques[2].spriteDamage);
  b.Salida();
  b.Object().SetActive(false);

  Place(b, r);
  const BloquesSo& tipo = so->contenedorTipoBloques[1];
  EXPECT_FALSE(b.rb->IsKinematic());
  EXPECT_EQ(b.rb->Constraints(), c.locks);
  EXPECT_EQ(b.rb->GravityScale(), c.gravity);
  EXPECT_EQ(b.congelarRotacion, (c.locks & kFreezeRotation) != 0);
  EXPECT_FLOAT_EQ(b.rb->Mass(), 1.5f);
  EXPECT_EQ(b.damage, tipo.damage);
  EXPECT_EQ(b.spriteRenderer->Sprite(), tipo.spriteBase);
  EXPECT_TRUE(b.spriteRenderer->Enabled());
  EXPECT_TRUE(b.boxCollider->Enabled());

  // 0.4 s: a falling block is 0.8 units lower, its lowest corner still
  // above the floor.
  RunSeconds(0.4f);
  Vec3 p = b.Object().Position();
  if (c.falls) {
    EXPECT_LT(p.y, -0.5f) << "a free block falls";
  } else {
    EXPECT_NEAR(p.x, 0, 1e-3f);
    EXPECT_NEAR(p.y, 0, 1e-3f);
  }
  if (c.keepsRotation) {
    EXPECT_NEAR(b.Object().Rotation(), 30, 0.01f);
  }
  EXPECT_EQ(b.rb->Constraints(), c.locks) << "the locks hold until a release";

  RunSeconds(1.6f);
  p = b.Object().Position();
  if (c.falls) {
    EXPECT_LT(p.y, -1.f) << "a free block lands on the floor";
    EXPECT_GT(std::fabs(b.Object().Rotation() - 30), 5.f) << "the landing frees it, and it tips over";
    EXPECT_EQ(b.rb->Constraints(), kFreezeNone);
  } else {
    EXPECT_NEAR(p.x, 0, 1e-3f);
    EXPECT_NEAR(p.y, 0, 1e-3f);
    EXPECT_NEAR(b.Object().Rotation(), 30, 0.01f);
    EXPECT_EQ(b.rb->Constraints(), c.locks);
  }
}

INSTANTIATE_TEST_SUITE_P(Records, BloquesEntradaTest,
                         ::testing::Values(EntryCase{"LockedStands", true, false, kFreezeAll, 0, false, true},
                                           EntryCase{"LockedWithRotationLock", true, true, kFreezeAll, 0, false, true},
                                           EntryCase{"FreeWithRotationLock", false, true, kFreezeRotation, 1, true,
                                                     true},
                                           EntryCase{"Free", false, false, kFreezeNone, 1, true, false}),
                         PrintedName());

struct ColliderCase {
  const char* name;
  bool poly, circle, box;
};

void PrintTo(const ColliderCase& c, std::ostream* os) { *os << c.name; }

class TipoDeColiderTest : public BloquesTest, public ::testing::WithParamInterface<ColliderCase> {};

// The block was last a type with all three colliders and other sizes; the
// radius and size are set even for a collider the type leaves off.
TEST_P(TipoDeColiderTest, EnablesExactlyTheTypesCollidersWithTheirSizes) {
  const ColliderCase c = GetParam();
  BloquesSo all = so->contenedorTipoBloques[0];
  all.polyColider = all.circleColider = all.boxColider = true;
  all.circleColiderSize = 2;
  all.boxColiderSize = {4, 4};
  BloquesSo tipo = so->contenedorTipoBloques[0];
  tipo.polyColider = c.poly;
  tipo.circleColider = c.circle;
  tipo.boxColider = c.box;
  tipo.circleColiderSize = 0.7f;
  tipo.boxColiderSize = {2.5f, 0.3f};
  so->contenedorTipoBloques.push_back(all);
  so->contenedorTipoBloques.push_back(tipo);
  const int allIndex = static_cast<int>(so->contenedorTipoBloques.size()) - 2;

  Bloques& b = NewBlock();
  Place(b, {{0, 0, 0}, 0, true, allIndex, false});
  b.Object().SetActive(false);
  Place(b, {{0, 0, 0}, 0, true, allIndex + 1, false});

  EXPECT_EQ(b.polygonCollider->Enabled(), c.poly);
  EXPECT_EQ(b.circleCollider->Enabled(), c.circle);
  EXPECT_EQ(b.boxCollider->Enabled(), c.box);
  EXPECT_FLOAT_EQ(b.circleCollider->Radius(), 0.7f);
  EXPECT_EQ(b.boxCollider->Size(), (Vec2{2.5f, 0.3f}));
}

INSTANTIATE_TEST_SUITE_P(
    Types, TipoDeColiderTest,
    ::testing::Values(ColliderCase{"None", false, false, false}, ColliderCase{"Polygon", true, false, false},
                      ColliderCase{"Circle", false, true, false}, ColliderCase{"Box", false, false, true},
                      ColliderCase{"CircleAndBox", false, true, true}, ColliderCase{"All", true, true, true}),
    PrintedName());

// A standing block bursts into debris showing its type's debris sprite, at
// its place; one hidden by the level bounds or one already broken (inactive)
// shows nothing. Every one is stopped, and the object stays as active as it
// was: the rebuild deactivates it later.
TEST_F(BloquesTest, SalidaBurstsOnlyAShownActiveBlock) {
  const int tipoIndex = 4;  // debris sprite index 2
  const BloquesSo& tipo = so->contenedorTipoBloques[tipoIndex];
  Bloques& standing = NewBlock();
  Bloques& outOfBounds = NewBlock();
  Bloques& broken = NewBlock();
  Place(standing, {{3, 2, 0}, 0, false, tipoIndex, false});
  Place(outOfBounds, {{6, 2, 0}, 0, false, tipoIndex, false});
  Place(broken, {{9, 2, 0}, 0, false, tipoIndex, false});
  outOfBounds.spriteRenderer->SetEnabled(false);
  broken.Object().SetActive(false);
  ASSERT_EQ(ActiveDebris(), 0);

  for (Bloques* b : {&outOfBounds, &broken}) {
    b->Salida();
    EXPECT_EQ(ActiveDebris(), 0);
    EXPECT_TRUE(Stopped(*b));
  }
  EXPECT_FALSE(broken.Object().ActiveSelf());

  standing.Salida();
  ASSERT_EQ(ActiveDebris(), 1);
  SceneObject* debris = so->poolP.at(1).back();  // the one just taken
  EXPECT_TRUE(debris->ActiveSelf());
  EXPECT_EQ(debris->Position().xy(), (Vec2{3, 2}));
  ParticleEmitter* emitter = debris->GetComponentInChildren<ParticleEmitter>(true);
  ASSERT_NE(emitter, nullptr);
  EXPECT_EQ(emitter->SheetSprite(0),
            content->Fondos(kFondosParticulasBloques).fondos[static_cast<std::size_t>(tipo.spriteParticula)]);
  EXPECT_TRUE(Stopped(standing));
  EXPECT_TRUE(standing.Object().ActiveSelf());
  EXPECT_TRUE(standing.spriteRenderer->Enabled());

  // Stopped and asleep, it stays where it was.
  Vec3 at = standing.Object().Position();
  RunSeconds(1);
  EXPECT_EQ(standing.Object().Position(), at);
}

// A locked block shows its type's fixing; one hanging in the air also the
// chains it hangs by, straight up from its top edge however it is turned
// (one from the middle of a narrow block, two from near the ends of a wide
// one). A release hides them; a free block shows none, even marked hanging.
TEST_F(BloquesTest, ALockedBlockShowsWhatHoldsItUntilItIsReleased) {
  const int plank = 0;  // 3 x 0.4
  const BloquesSo& tipo = so->contenedorTipoBloques[plank];
  ASSERT_TRUE(tipo.spriteSujecion);
  auto shown = [](const SpriteRenderer* r) { return r->Object().ActiveInHierarchy(); };
  auto hanging = [&](Vec3 at, float rotation, bool locked) {
    Bloques& b = NewBlock();
    PosicionesBloques r{at, rotation, locked, plank, false};
    r.colgado = true;
    Place(b, r);
    return &b;
  };
  Bloques* upright = hanging({0, 0, 0}, 90, true);
  Bloques* lying = hanging({6, 1, 0}, 0, true);
  Bloques* free = hanging({12, 0, 0}, 0, false);
  Bloques& bolted = NewBlock();
  Place(bolted, {{-6, 0, 0}, 0, true, plank, false});

  for (Bloques* b : {upright, lying, &bolted}) {
    EXPECT_TRUE(shown(b->sujecion));
    EXPECT_EQ(b->sujecion->Sprite(), tipo.spriteSujecion);
  }
  EXPECT_FALSE(shown(free->sujecion));
  for (Bloques* b : {free, &bolted})
    for (SpriteRenderer* c : b->cadenas) EXPECT_FALSE(shown(c));

  // Stood on end the plank is 0.4 wide and 3 high: one chain from the
  // middle of its top end.
  ASSERT_TRUE(shown(upright->cadenas[0]));
  EXPECT_FALSE(shown(upright->cadenas[1]));
  const SceneObject& one = upright->cadenas[0]->Object();
  EXPECT_NEAR(one.Position().x, 0, 1e-4f);
  EXPECT_NEAR(one.Position().y, 1.5f - kCadenaSobreBorde, 1e-4f);
  EXPECT_NEAR(std::remainder(one.Rotation(), 360.f), 0, 1e-3f) << "the chain hangs straight";
  for (int i = 0; i < 2; ++i) {
    const SceneObject& c = lying->cadenas[static_cast<std::size_t>(i)]->Object();
    ASSERT_TRUE(c.ActiveInHierarchy());
    EXPECT_NEAR(c.Position().x, 6 + (i == 0 ? -1.35f : 1.35f), 1e-4f);
    EXPECT_NEAR(c.Position().y, 1 + 0.2f - kCadenaSobreBorde, 1e-4f);
    EXPECT_EQ(upright->cadenas[0]->Sprite(), c.GetComponent<SpriteRenderer>()->Sprite());
  }

  // A light touch releases the block: fixing and chains go.
  Hit(*lying, {0, 1});
  EXPECT_FALSE(shown(lying->sujecion));
  for (SpriteRenderer* c : lying->cadenas) EXPECT_FALSE(shown(c));
  EXPECT_TRUE(shown(upright->sujecion)) << "only the block touched";
}

}  // namespace
