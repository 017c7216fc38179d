// Sound effects of the flight by number (the table of numbers is the audio
// player's, menu/audio_manager.h). A match built without the persistent
// audio player (a tool or a test that starts at the match scene) plays
// nothing.
#pragma once

#include "menu/audio_manager.h"

namespace flight {

inline void Efecto(int numero) {
  if (AudioManager::audioManager != nullptr) AudioManager::audioManager->AudioEfectos(numero);
}

}  // namespace flight
