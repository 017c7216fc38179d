#include "content/content_loader.h"
#include "core/draw_orders.h"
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
    Vec2 size{0.9f, 1.3f};
    if (!tipos.empty() && !tipos.front().fondos.empty()) {
      sprite.SetSprite(tipos.front().fondos.front());
      Vec2 art = SpriteMetricsOf(tipos.front().fondos.front()).size;
      size = {art.x * 0.9f, art.y * 0.9f};
    }
    auto& capsule = root.AddComponent<CapsuleCollider>(size);
    capsule.SetLayer(kLevelObjectLayer);
    capsule.SetEnabled(false);

    auto& g = root.AddComponent<Globos>();
    g.spriteRenderer = &sprite;
    g.capsuleCollider2D = &capsule;
  });
}

}  // namespace ObjectTemplates
