/*
 * Asks the audio player for the scene's loop at creation, and does nothing when no player exists.
 */
#include "menu/scene_music.h"

#include "menu/audio_manager.h"

void SceneMusic::OnCreate() {
  if (AudioManager::audioManager != nullptr && clip.IsValid()) AudioManager::audioManager->PlayMusic(clip);
}
