// The level objects' sounds: effect sound `numero` through the application's
// audio player (AudioManager::audioManager->AudioEfectos). A match opened
// without the player (a tool or a test that builds the match scene alone)
// stays silent instead.
#pragma once

void PlayEffectSound(int numero);
