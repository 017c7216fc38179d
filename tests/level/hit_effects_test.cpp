// What answers a hit, the effect pools 6 to 8: dust and splinters at a hard
// impact, the blast ring, an enemy's end; where they play, what they show,
// how they grow with the hit, and that they free themselves and create
// nothing.
#include <gtest/gtest.h>

#include "level/pooled_effect.h"
#include "level_fixture.h"
#include "platform/particles.h"
#include "platform/sprite.h"

namespace level_test {
namespace {

class HitEffectsTest : public LevelBuilderTest {
 protected:
  void SetUp() override {
    LevelBuilderTest::SetUp();
    UseLevels({MakeLevel({})});
    CreateMatch();
    StartClock();
  }
  PooledEffect& Last(int tag) { return *so->poolP[tag].back()->GetComponent<PooledEffect>(); }
  static int Count(const PooledEffect& e, std::size_t burst) { return e.bursts[burst]->ParticleCount(); }
};

TEST_F(HitEffectsTest, EveryHitEffectPlaysWhereSpawnedThenFreesItselfAndCreatesNothing) {
  const std::uint64_t before = Created();
  struct Case {
    int tag;
    std::function<void()> spawn;
  } cases[] = {
      {6,
       [&] {
         so->SpawnPolvo({1, 2}, {0, 1}, AssetRegistry::Get().Sprite("astilla_madera"), 0.5f);
       }},
      {7,
       [&] {
         so->SpawnOnda({1, 2}, 2);
       }},
      {8,
       [&] {
         so->SpawnDestello({1, 2}, {0.2f, 0.6f, 1, 1}, true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pool " + std::to_string(c.tag));
    c.spawn();
    PooledEffect& e = Last(c.tag);
    EXPECT_TRUE(e.Object().ActiveSelf());
    ExpectNear(e.Object().Position(), {1, 2, 0}, "effect");
    EXPECT_TRUE(e.Playing());
    for (const ParticleEmitter* b : e.bursts) EXPECT_GT(b->ParticleCount(), 0);
  }
  RunTo(2.5);
  for (const Case& c : cases) EXPECT_FALSE(Last(c.tag).Object().ActiveSelf()) << "pool " << c.tag;
  EXPECT_EQ(Created(), before);
}

// Dust flies off the struck surface, splinters show the block's material,
// and a harder impact throws more of both.
TEST_F(HitEffectsTest, ImpactDustFollowsTheSurfaceTheMaterialAndTheStrength) {
  const SpriteRef glass = AssetRegistry::Get().Sprite("fragmento_vidrio");
  so->SpawnPolvo({0, 0}, {1, 0}, glass, 0);
  PooledEffect& soft = Last(6);
  const int softDust = Count(soft, 0), softSplinters = Count(soft, 1);
  EXPECT_EQ(soft.bursts[1]->SheetSprite(0), glass);
  Vec2 thrown{};
  for (const ParticleEmitter::Particle& p : soft.bursts[0]->Particles()) thrown += p.velocity;
  EXPECT_GT(thrown.x, std::abs(thrown.y)) << "dust thrown along the normal (1, 0)";

  so->SpawnPolvo({5, 0}, {0, 1}, glass, 1);
  PooledEffect& hard = Last(6);
  ASSERT_NE(&hard, &soft);
  EXPECT_GT(Count(hard, 0), softDust);
  EXPECT_GT(Count(hard, 1), softSplinters);
}

// The ring grows to a little past the blast's reach and is gone when the
// blast is; a larger blast throws more embers.
TEST_F(HitEffectsTest, TheBlastRingGrowsToTheBlastsReach) {
  so->SpawnOnda({0, 0}, 2);
  PooledEffect& small = Last(7);
  const int smallEmbers = Count(small, 0);
  SpriteRenderer& ring = *small.flashes[0].sprite;
  EXPECT_TRUE(ring.Enabled());
  RunTo(0.2);
  const float mid = ring.Object().LocalScale().x;
  EXPECT_GT(mid, 0.2f);
  EXPECT_LT(mid, 2.2f);
  RunTo(0.42);
  EXPECT_NEAR(ring.Object().LocalScale().x, 2.2f, 0.05f);
  EXPECT_LT(ring.Color().a, 0.2f) << "faded as it reaches its rim";
  RunTo(0.5);
  EXPECT_FALSE(ring.Enabled());

  so->SpawnOnda({0, 0}, 3.2f);
  EXPECT_GT(Count(Last(7), 0), smallEmbers);
}

// Every enemy's end rings in its colour; only the last one's shows the rays,
// and its ring and sparkles are larger.
TEST_F(HitEffectsTest, TheLastEnemysEndIsMarkedByItsRays) {
  const ColorF blue{0.2f, 0.4f, 1, 1};
  so->SpawnDestello({0, 0}, blue, false);
  PooledEffect& one = Last(8);
  EXPECT_FALSE(one.flashes[0].sprite->Enabled()) << "no rays";
  EXPECT_TRUE(one.flashes[1].sprite->Enabled());
  const ColorF tint = one.flashes[1].color;
  EXPECT_GT(tint.b, tint.r) << "the ring takes the enemy's colour";
  const int sparkles = Count(one, 0);
  const float ring = one.flashes[1].to;

  so->SpawnDestello({3, 0}, blue, true);
  PooledEffect& last = Last(8);
  EXPECT_TRUE(last.flashes[0].sprite->Enabled());
  EXPECT_GT(Count(last, 0), sparkles);
  EXPECT_GT(last.flashes[1].to, ring);
}

// A spawn that takes an effect still playing starts it again where it is
// now sent; what it threw before goes on.
TEST_F(HitEffectsTest, AnEffectTakenWhilePlayingStartsAgainAtTheNewPlace) {
  const std::size_t size = so->poolP[7].size();
  so->SpawnOnda({0, 0}, 2);
  PooledEffect& first = Last(7);
  RunTo(0.2);
  const int thrown = Count(first, 0);
  for (std::size_t i = 0; i < size; ++i) so->SpawnOnda({10, 0}, 2);
  ASSERT_EQ(&Last(7), &first);
  ExpectNear(first.Object().Position(), {10, 0, 0}, "taken over");
  EXPECT_LT(first.flashes[0].sprite->Object().LocalScale().x, 0.3f) << "the ring starts again";
  EXPECT_GT(Count(first, 0), thrown);
}

}  // namespace
}  // namespace level_test
