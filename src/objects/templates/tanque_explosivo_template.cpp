#include "content/content_loader.h"
#include "core/draw_orders.h"
#include "level/level_solids.h"
#include "objects/layers.h"
#include "objects/tanque_explosivo.h"
#include "objects/templates/blast_fields.h"
#include "objects/templates/object_templates.h"

namespace ObjectTemplates {

namespace {
constexpr float kFlashHolderScale = 1.5f;
}  // namespace

// The blast lives on a child tagged "Explosiones": blocks it overlaps are
// released and balloons pop. Its circle is a trigger that marks the force
// field's reach and grows from 0 during the blast; the field on the root
// pushes away every other body inside it, harder near the centre
// (blast_fields.h). The flash overlay sits on a child of its own: its
// scale tween must not reach the blast circle.
ObjectTemplate TanqueExplosivo(Content& content) {
  Content* c = &content;
  return ObjectTemplate(kTanqueExplosivo, [c](SceneObject& root) {
    MaterialRef dissolve = c->objectPollingSO.shadersSo.materialSpriteDesaparecer;
    FondosSo* anim = &c->fondos.at(kFondosTanque);
    auto& rb = root.AddComponent<Rigidbody>();
    rb.SetMass(1.2f);
    auto& sprite = root.AddComponent<SpriteRenderer>();
    sprite.SetSprite(anim->spriteDefault);
    sprite.SetSortingOrder(DrawOrder::kTanque);
    sprite.SetMaterial(dissolve);
    auto& box = root.AddComponent<BoxCollider>(TankColliderSize(*anim));
    box.SetFriction(0.6f);
    box.SetLayer(kLevelObjectLayer);
    box.SetEnabled(false);
    auto& field = root.AddComponent<ForceField>(kTankBlast.magnitude, kTankBlast.falloff);
    field.SetEnabled(false);

    SceneObject& blast = root.GetScene().CreateObject("Explosion", &root);
    blast.SetTag("Explosiones");
    auto& circle = blast.AddComponent<CircleCollider>(0.f);
    circle.SetTrigger(true);
    circle.SetUsedByForceField(true);
    circle.SetLayer(kLevelObjectLayer);
    circle.SetEnabled(false);

    // The flash grows from 0.6 to 1.2 of its holder, which sizes it so that
    // at its largest it covers about the blast's reach.
    SceneObject& holder = root.GetScene().CreateObject("Destello", &root);
    holder.SetLocalScale({kFlashHolderScale, kFlashHolderScale, 1});
    SceneObject& flashObject = root.GetScene().CreateObject("OjosExplosion", &holder);
    flashObject.SetLocalScale({0.6f, 0.6f, 1});
    auto& flash = flashObject.AddComponent<SpriteRenderer>();
    flash.SetSprite(anim->fondos.empty() ? SpriteRef{} : anim->fondos.front());
    flash.SetSortingOrder(DrawOrder::kFlash);
    flash.SetEnabled(false);

    auto& t = root.AddComponent<::TanqueExplosivo>();
    t.collider2d = &circle;
    t.boxCollider2D = &box;
    t.pointEffector2D = &field;
    t.spriteRenderer = &sprite;
    t.spriteOjosExplosion = &flash;
    t.spritesAnim = anim;
    t.rb = &rb;
  });
}

}  // namespace ObjectTemplates
