// The two objects that abilities throw into the level, for effect pools 3
// and 4: the split fragment and the scatter object. Both are small bullet
// bodies under gravity with a trail, drawn over the level's objects and
// under the interface.
#include "content/content_loader.h"
#include "core/draw_orders.h"
#include "objects/explosion_habilidad2.h"
#include "objects/objectos.h"
#include "objects/templates/blast_fields.h"
#include "objects/templates/object_templates.h"
#include "platform/assets.h"

namespace ObjectTemplates {

namespace {

// The fragment's blast reaches 1.5 of its own scale; its sprite sits on a
// child 1.5 times larger, so that the explosion frames (2 units across)
// cover that reach. The overlay grows to sizeExplosion - 0.2 of a fragment
// that is itself sizeExplosion large; its holder brings it to about the
// frames' size.
constexpr float kSpriteScale = 1.5f;
constexpr float kOverlayHolderScale = 0.5f;

TrailRenderer& AddTrail(SceneObject& root, ColorF head, float width) {
  auto& trail = root.AddComponent<TrailRenderer>();
  trail.SetTime(0.35f);
  trail.SetWidth(width, 0);
  trail.SetHeadColor(head);
  trail.SetTailColor({head.r, head.g, head.b, 0});
  trail.SetSortingOrder(DrawOrder::kLanzadoEstela);
  return trail;
}

// Sparks left behind in flight, emitted while the object is active.
ParticleSettings FlightSparks() {
  ParticleSettings p;
  p.burstCount = 0;
  p.ratePerSecond = 20;
  p.looping = true;
  p.lifetimeMin = 0.2f;
  p.lifetimeMax = 0.4f;
  p.speedMin = 0.2f;
  p.speedMax = 0.6f;
  p.sizeMin = 0.06f;
  p.sizeMax = 0.12f;
  p.gravity = {0, 0};
  p.startColor = {1, 0.95f, 0.6f, 0.9f};
  p.endColor = {1, 0.95f, 0.6f, 0};
  return p;
}

}  // namespace

// Tagged "Explosiones": once it explodes, its trigger releases the blocks
// and pops the balloons it reaches.
ObjectTemplate ExplosionHabilidad2(Content& content) {
  Content* c = &content;
  return ObjectTemplate(kExplosionHabilidad2, [c](SceneObject& root) {
    const FondosSo* anim = &c->Fondos(kFondosExplosionHabilidad2);
    root.SetTag("Explosiones");
    auto& rb = root.AddComponent<Rigidbody>();
    rb.SetMass(1);
    rb.SetBullet(true);
    SceneObject& spriteObject = root.GetScene().CreateObject("Sprite", &root);
    spriteObject.SetLocalScale({kSpriteScale, kSpriteScale, 1});
    auto& sprite = spriteObject.AddComponent<SpriteRenderer>();
    sprite.SetSprite(anim->spriteDefault);
    sprite.SetSortingOrder(DrawOrder::kLanzado);
    auto& col = root.AddComponent<CircleCollider>(0.57f);
    auto& field = root.AddComponent<ForceField>(kFragmentBlast.magnitude, kFragmentBlast.falloff);
    field.SetEnabled(false);
    TrailRenderer& trail = AddTrail(root, anim->colorSprites, 0.35f);

    SceneObject& holder = root.GetScene().CreateObject("Destello", &root);
    holder.SetLocalScale({kOverlayHolderScale, kOverlayHolderScale, 1});
    SceneObject& ojos = root.GetScene().CreateObject("OjosExplosion", &holder);
    auto& overlay = ojos.AddComponent<SpriteRenderer>();
    overlay.SetSprite(anim->fondos.empty() ? SpriteRef{} : anim->fondos.front());
    overlay.SetSortingOrder(DrawOrder::kLanzadoExplosion);
    overlay.SetEnabled(false);

    auto& f = root.AddComponent<::ExplosionHabilidad2>();
    f.explosion = anim;
    f.spriteRenderer = &sprite;
    f.spriteRendererOjosExplosion = &overlay;
    f.rb = &rb;
    f.col = &col;
    f.pointEffector2D = &field;
    f.trailRenderer = &trail;
    // Stands when there is no progress record to read the type's level from.
    if (!c->balance.habilidades.sizeExplosion.empty()) f.sizeExplosion = c->balance.habilidades.sizeExplosion.front();
  });
}

ObjectTemplate Objectos(Content&) {
  return ObjectTemplate(kObjectos, [](SceneObject& root) {
    const AssetRegistry& assets = AssetRegistry::Get();
    auto& rb = root.AddComponent<Rigidbody>();
    rb.SetMass(1);
    rb.SetBullet(true);
    auto& sprite = root.AddComponent<SpriteRenderer>();
    sprite.SetSprite(assets.Sprite("fruta_dispersion"));
    sprite.SetSortingOrder(DrawOrder::kLanzado);
    root.AddComponent<CircleCollider>(0.25f);
    TrailRenderer& trail = AddTrail(root, {1, 0.9f, 0.4f, 0.8f}, 0.25f);
    auto& sparks = root.AddComponent<ParticleEmitter>();
    sparks.settings = FlightSparks();
    sparks.SetSheetSprite(0, assets.Sprite("chispa_00"));
    sparks.SetSortingOrder(DrawOrder::kLanzadoChispas);

    auto& o = root.AddComponent<::Objectos>();
    o.rb = &rb;
    o.trailRenderer = &trail;
    o.particula = &sparks;
  });
}

}  // namespace ObjectTemplates
