// Explosive tanks: the idle blink on game time, leaving play, and arming a
// tank that had gone off.
#include "objects_fixture.h"

namespace {

class TanqueTest : public ObjectsTest {
 protected:
  TanqueExplosivo& NewTank() { return Pool<TanqueExplosivo>(2, group); }
};

// The tank keeps the sprite it had until 1.5 s into the first 2.5 s cycle.
TEST_F(TanqueTest, BlinkSwitchesAtOneAndAHalfAndTwoAndAHalfSecondsOfEveryCycle) {
  TanqueExplosivo& t = NewTank();
  const SpriteRef rest = t.spritesAnim->spriteDefault, lit = t.spritesAnim->spriteDefault2;
  ASSERT_NE(rest, lit);
  t.spriteRenderer->SetSprite(lit);
  Place(t, {0, 0, 0}, 0);
  t.rb->SetGravityScale(0);
  const float t0 = Now();
  struct Sample {
    float at;
    SpriteRef sprite;
  };
  for (Sample s : {Sample{1.45f, lit},
                   {1.55f, rest},
                   {2.45f, rest},
                   {2.55f, lit},
                   {3.95f, lit},
                   {4.05f, rest},
                   {4.95f, rest},
                   {5.05f, lit},
                   {6.45f, lit},
                   {6.55f, rest}}) {
    RunTo(t0, s.at);
    EXPECT_EQ(t.spriteRenderer->Sprite(), s.sprite) << "at " << s.at << " s";
  }
}

// What the explosion leaves (a still, kinematic blast at its largest, faded,
// showing its last frame), then the rebuild: Salida, and the next placement.
TEST_F(TanqueTest, LeavesPlayAndComesBackArmed) {
  Floor(-2);
  TanqueExplosivo& t = NewTank();
  Place(t, {0, 0, 0}, 0);
  t.secuencia.Kill();
  t.cambioSprite = false;
  t.boxCollider2D->SetEnabled(false);
  t.collider2d->SetEnabled(true);
  t.collider2d->SetRadius(2);
  t.pointEffector2D->SetEnabled(true);
  t.rb->SetKinematic(true);
  t.rb->Sleep();
  t.Object().SetLocalScale({1.2f, 1.2f, 1.2f});
  t.spriteRenderer->SetSprite(t.spritesAnim->fondos.back());
  t.spriteRenderer->SetColor({1, 0.8f, 0.6f, 0});
  t.spriteOjosExplosion->SetEnabled(true);
  t.spriteOjosExplosion->SetAlpha(0);
  t.Object().SetRotation(25);

  t.Salida();
  EXPECT_FALSE(t.Object().ActiveSelf());
  EXPECT_FALSE(t.boxCollider2D->Enabled());
  EXPECT_FALSE(t.collider2d->Enabled());
  EXPECT_FALSE(t.pointEffector2D->Enabled());
  EXPECT_TRUE(t.rb->IsKinematic());
  EXPECT_FALSE(t.rb->IsAwake());
  EXPECT_EQ(t.Object().LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(t.spriteRenderer->Sprite(), t.spritesAnim->spriteDefault);

  Place(t, {3, 0, 0}, 0);
  EXPECT_TRUE(t.Object().ActiveSelf());
  EXPECT_TRUE(t.cambioSprite);
  EXPECT_TRUE(t.secuencia.IsActive());
  EXPECT_TRUE(t.boxCollider2D->Enabled());
  EXPECT_FALSE(t.collider2d->Enabled());
  EXPECT_FALSE(t.pointEffector2D->Enabled());
  EXPECT_FALSE(t.spriteOjosExplosion->Enabled());
  EXPECT_FALSE(t.rb->IsKinematic());
  EXPECT_EQ(t.spriteRenderer->Color(), (ColorF{1, 1, 1, 1}));
  EXPECT_EQ(t.spriteOjosExplosion->Color(), (ColorF{1, 1, 1, 1}));
  EXPECT_EQ(t.spriteRenderer->Sprite(), t.spritesAnim->spriteDefault);
  EXPECT_EQ(t.Object().LocalScale(), (Vec3{1, 1, 1}));

  // A free body again: it drops onto the floor.
  RunSeconds(1.2f);
  EXPECT_NEAR(t.Object().Position().y, -2 + t.boxCollider2D->Size().y / 2, 0.05f);
}

}  // namespace
