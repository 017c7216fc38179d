// A destructible block of a level (the block template, level builder slot 0).
//
// The level builder places a pooled block (position, rotation, the record's
// kinematic flag and rotation lock on the body, tipoDeSprite), activates it
// and then calls Entrada, which reads the body's flags back and readies the
// block: sprite, stopped physics, locks, gravity and the type's colliders.
// At a rebuild the builder calls Salida on every pooled block; one still
// shown and active bursts into debris; every one is stopped. The builder
// deactivates the blocks 0.7 s later.
//
// A block placed as kinematic stands locked where it was placed until it is
// released. It stands as a static body: static bodies cost nothing at rest
// and still meet moving bodies and the triggers of moving ones. Its locks
// (position and rotation) are kept as the record asked, so that the release,
// which clears them, also makes the body dynamic; it then falls with its
// rotation free.
//
// Physics notifications (delivered after the step, world unlocked):
//   contact    with v2 the squared relative speed: break above damage,
//              else damaged sprite and release above 9, else release above
//              0.1 (compared as floats); then the type's impact sound at
//              v2 >= 15, after a break too;
//   trigger    "Limites": hidden and stopped, the object stays active;
//              "Water": mass 1, and at a squared speed of 25 or more also
//              the splash, sound 4 and a release; "Explosiones": release;
//              "Habilidad4": break.
// A break (BloquesExplosion) disables every collider before anything else
// can meet it, so a block breaks once however many events a step brings.
//
// A locked block shows its type's fixing (spriteSujecion, drawn over it)
// and, placed as hanging (colgado), the chains it hangs by, straight up
// from its top edge (bloque_formas.h); the release hides them, and so does
// leaving through "Limites". They are children of the block drawn with its
// dissolving material.
//
// A block's type is GameManager::gameManager->objectPollingSO->
// contenedorTipoBloques[tipoDeSprite]; a GameManager must exist while a
// block is entered or left. The component's pointers name components of
// its own object, wired by the template.
#pragma once

#include <array>

#include "level/bloques_so.h"
#include "level/fondos_so.h"
#include "platform/collider.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "platform/sprite.h"

class Bloques : public Component {
 public:
  SpriteRenderer* spriteRenderer = nullptr;
  PolygonCollider* polygonCollider = nullptr;  // enabled when the type's polyColider
  CircleCollider* circleCollider = nullptr;    // enabled when the type's circleColider
  BoxCollider* boxCollider = nullptr;          // enabled when the type's boxColider
  // Only its fondos are used: the debris sprites, indexed by the type's
  // spriteParticula.
  const FondosSo* spritesDeParticulas = nullptr;
  Rigidbody* rb = nullptr;
  int tipoDeSprite = 0;  // index into contenedorTipoBloques, set by placement
  int damage = 5;        // break threshold, copied from the type on entry
  bool congelarRotacion = false;
  bool colgado = false;  // the record's: a locked block shown on chains, set by placement
  // The fixing and the (up to two) chains, on child objects; wired by the
  // template.
  SpriteRenderer* sujecion = nullptr;
  std::array<SpriteRenderer*, 2> cadenas{};

  // Readies the block after placement; see the order in bloques.cpp.
  void Entrada();
  // At a rebuild: a block still shown and active bursts into debris (no
  // sound, points or experience); every block is stopped. The object stays
  // active.
  void Salida();
  // Stops the block: gravity 0, body asleep, all three colliders disabled.
  // The sprite is left as it is.
  void DesactivarComponentes();
  // Enables the type's colliders and sets the circle's radius and the box's
  // size (sizes are set whether or not the collider is enabled).
  void TipoDeColider();

  // Breaks the block: hidden, its type's break sound, 5 experience, stopped,
  // 100 points, a debris burst, the object deactivated.
  void BloquesExplosion();

  // The block's type record.
  const BloquesSo& Tipo() const;

 protected:
  void OnContactBegin(const Contact& contact) override;
  void OnTriggerBegin(Collider& other) override;

 private:
  // Clears the three locks, gravity 1, and a block standing locked (static)
  // becomes a dynamic body.
  void Liberar();
  // The debris burst of a break, at the block's position.
  void SpawnDebris();
  // Shows the fixing and, when hanging, the chains of a locked block; hides
  // them for a free one.
  void MostrarSujecion(bool locked);
  // The debris sprite of the block's type: its material's splinters.
  SpriteRef DebrisSprite() const;
};
