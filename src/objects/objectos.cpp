#include "objects/objectos.h"

#include "flight/game_manager.h"
#include "level/object_polling_so.h"
#include "menu/audio_manager.h"
#include "platform/physics.h"

void Objectos::OnActivate() {
  rb->SetKinematic(false);
  rb->SetMass(1);
  Object().SetRotation(0);
  trailRenderer->SetEnabled(true);
  desactivarWater = true;
}

// Kinematic first: a change of body type wakes the body, and it is to end
// asleep and still.
void Objectos::OnDeactivate() {
  rb->SetKinematic(true);
  rb->Sleep();
  particula->Clear();
}

void Objectos::OnContactBegin(const Contact& contact) {
  particula->Stop();
  // The threshold is squared: about 1.5 in speed, so a softer touch keeps the trail.
  if (trailRenderer->Enabled() && contact.relativeVelocity.SqrLength() > 2.3f) trailRenderer->SetEnabled(false);
}

void Objectos::OnTriggerBegin(Collider& other) {
  if (other.CompareTag(GameManager::tagLimites)) Object().SetActive(false);
  if (!other.CompareTag(GameManager::tagWater)) return;
  rb->SetMass(0.3f);
  particula->Stop();
  trailRenderer->SetEnabled(false);
  if (rb->Velocity().SqrLength() >= 25.f && desactivarWater) {
    desactivarWater = false;
    GameManager::gameManager->objectPollingSO->SpawnParticulas(Object().Position().xy(), 0);
    AudioManager::Efecto(4);
  }
}
