// An enemy of a level (the enemy template, level builder slot 1): a body
// sprite and an eye sprite over it, a body and one box collider.
//
// The level builder sets the position, tipoDeSprite and the parent (the
// enemies group GameManager::gameManager->enemigos) of an inactive pooled
// enemy, calls Entrada and then activates it. Entrada resets everything a
// death changes and starts the eye cycle; the activation step (each time the
// object becomes active, the pool's first creation included) sizes the box
// collider for the type the enemy has at that moment. Clearing calls
// DesactivarComponentes and deactivates the object.
//
// The eye cycle is an endless tween sequence on game time: eye sprite 1
// from placement, 2 from 3 s, 1 from 5 s, 2 from 6 s, 1 from 8 s, and so on
// in passes of 3 s. A new placement replaces a cycle still running.
//
// Physics notifications (delivered after the step, world unlocked):
//   contact  a squared relative speed above 2.5 kills; a lighter one above
//            0.3 from a moving (dynamic) body switches the eyes to the hit
//            sprite spriteEnemigos[3] and ends the eye cycle, once per
//            placement (settling onto the ground or a standing block at the
//            level's start does not count);
//   trigger  "Limites" and "Water" kill, water with a splash when the enemy
//            entered it at a squared speed of 9 or more (the speed it had
//            before the death stopped it); "Habilidad4" and "Habilidad5"
//            kill.
// The death (Enemigo) switches the collider off before anything else can
// meet it, so an enemy dies once however many events a step brings; it
// leaves the enemies group, scores, asks for the win and adds experience.
//
// The type is GameManager::gameManager->objectPollingSO->
// contenedorTipoEnemigos[tipoDeSprite]. The pointers name components of the
// enemy's own tree, wired by the template.
#pragma once

#include "level/tipos_de_enemigos.h"
#include "platform/collider.h"
#include "platform/math.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/tween.h"

class Enemy : public Component {
 public:
  Rigidbody* rb = nullptr;                       // kinematic or not as the template has it
  SpriteRenderer* spriteRenderer = nullptr;      // the body
  SpriteRenderer* spriteRendererOjos = nullptr;  // the eyes, drawn over the body
  BoxCollider* boxCollider2D = nullptr;          // the only collider, solid
  int tipoDeSprite = 0;                          // index into contenedorTipoEnemigos, set by placement
  SequenceHandle secuencia;                      // the running eye cycle
  bool cambioSprite = false;
  ColorF color{1, 1, 1, 1};
  Vec3 sizeEnemigoChico{0.3f, 0.3f, 0.3f};   // death growth, collider at most 1.1 wide
  Vec3 sizeEnemigoGrande{0.7f, 0.7f, 0.7f};  // death growth, wider collider

  // Placement, run while the object is inactive; see the order in enemy.cpp.
  void Entrada();
  // Starts the eye cycle, then gravity (0 for a kinematic body, else 1) and
  // the collider.
  void ActivarComponentes();
  // Box collider disabled, gravity scale 0, body asleep.
  void DesactivarComponentes();
  // The same as DesactivarComponentes.
  void Salida();
  // The eye sprite becomes spriteEnemigos[a] of the enemy's type.
  void CambiarSprite(int a);
  // The death, in the order of enemy.cpp: explosion, growth and fade, out of
  // play, out of the enemies group, points, the win test, experience.
  void Enemigo();

  // The enemy's type record.
  const TiposDeEnemigos& Tipo() const;

 protected:
  // The activation step: the collider takes the current type's size.
  void OnActivate() override;
  void OnContactBegin(const Contact& contact) override;
  void OnTriggerBegin(Collider& other) override;
};
