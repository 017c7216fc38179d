/*
 * Passes effect numbers to the audio player if one exists.
 */
#include "objects/effect_sound.h"

#include "menu/audio_manager.h"

void PlayEffectSound(int numero) {
  if (AudioManager::audioManager != nullptr) AudioManager::audioManager->AudioEfectos(numero);
}
