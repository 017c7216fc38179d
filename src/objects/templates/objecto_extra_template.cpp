#include "content/content_loader.h"
#include "core/draw_orders.h"
#include "objects/layers.h"
#include "objects/objectos_extras.h"
#include "objects/templates/object_templates.h"

namespace ObjectTemplates {

// No body: the candy is a static trigger, so every moving body that
// reaches it overlaps it. Tagged "Coleccionable", which nothing compares.
ObjectTemplate ObjectoExtra(Content& content) {
  Content* c = &content;
  return ObjectTemplate(kObjectoExtra, [c](SceneObject& root) {
    const auto& tipos = c->objectPollingSO.contenedorObjectosExtras;
    root.SetTag("Coleccionable");
    auto& sprite = root.AddComponent<SpriteRenderer>();
    sprite.SetSortingOrder(DrawOrder::kObjectoExtra);
    sprite.SetMaterial(c->objectPollingSO.shadersSo.materialSpriteDesaparecer);
    if (!tipos.empty()) sprite.SetSprite(tipos.front().spriteBase);
    auto& circle = root.AddComponent<CircleCollider>(0.4f);
    auto& box = root.AddComponent<BoxCollider>(Vec2{0.6f, 0.6f});
    for (Collider* col : {static_cast<Collider*>(&circle), static_cast<Collider*>(&box)}) {
      col->SetTrigger(true);
      col->SetLayer(kCollectibleLayer);
      col->SetEnabled(false);
    }

    auto& e = root.AddComponent<ObjectosExtras>();
    e.circleCollider = &circle;
    e.boxCollider = &box;
    e.spriteRenderer = &sprite;
  });
}

}  // namespace ObjectTemplates
