#include "content/content_loader.h"
#include "core/draw_orders.h"
#include "objects/grass_interactive.h"
#include "objects/templates/object_templates.h"

namespace ObjectTemplates {

// The tuft's box is a trigger: characters pass through and cut it. The
// placement gives it its type's sprite and size; the sprite's pivot is at
// its foot, and the component raises the box by half of its size on each
// activation so that it stands on the foot too, whatever the type.
ObjectTemplate GrassInteractive(Content& content) {
  Content* c = &content;
  return ObjectTemplate(kGrassInteractive, [c](SceneObject& root) {
    const auto& tipos = c->objectPollingSO.tiposGrassInteractive;
    root.SetTag("GrassInteractive");
    auto& sprite = root.AddComponent<SpriteRenderer>();
    sprite.SetSortingOrder(DrawOrder::kGrass);
    sprite.SetMaterial(c->objectPollingSO.shadersSo.materialGrassInteractive);
    Vec2 size{1, 0.5f};
    if (!tipos.empty()) {
      sprite.SetSprite(tipos.front().sprite);
      size = tipos.front().sizeBoxCollider;
    }
    auto& box = root.AddComponent<BoxCollider>(size);
    box.SetTrigger(true);

    auto& g = root.AddComponent<::GrassInteractive>();
    g.spriteRenderer = &sprite;
    g.boxCollider2D = &box;
  });
}

}  // namespace ObjectTemplates
