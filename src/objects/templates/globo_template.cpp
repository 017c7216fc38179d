#include "content/content_loader.h"
#include "core/draw_orders.h"
#include "level/level_solids.h"
#include "objects/globos.h"
#include "objects/layers.h"
#include "objects/templates/object_templates.h"
#include "platform/rigidbody.h"

namespace ObjectTemplates {

// A kinematic body: the balloon floats where it is placed, yet blocks,
// characters and blasts meet it (a static shape would miss the kinematic
// blast).
ObjectTemplate Globo(Content& content) {
  Content* c = &content;
  return ObjectTemplate(kGlobo, [c](SceneObject& root) {
    const auto& tipos = c->objectPollingSO.contenedorTiposGlobos;
    auto& rb = root.AddComponent<Rigidbody>();
    rb.SetKinematic(true);
    auto& sprite = root.AddComponent<SpriteRenderer>();
    sprite.SetSortingOrder(DrawOrder::kGlobo);
    sprite.SetMaterial(c->objectPollingSO.shadersSo.materialSpriteDesaparecer);
    if (!tipos.empty() && !tipos.front().fondos.empty()) sprite.SetSprite(tipos.front().fondos.front());
    auto& capsule = root.AddComponent<CapsuleCollider>(BalloonColliderSize(c->objectPollingSO));
    capsule.SetLayer(kLevelObjectLayer);
    capsule.SetEnabled(false);

    auto& g = root.AddComponent<Globos>();
    g.spriteRenderer = &sprite;
    g.capsuleCollider2D = &capsule;
  });
}

}  // namespace ObjectTemplates
