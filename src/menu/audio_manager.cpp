#include "menu/audio_manager.h"

#include <cassert>
#include <vector>

#include "menu/audio_manager_so.h"
#include "platform/audio.h"

void AudioManager::OnCreate() {
  if (audioManager == nullptr) {
    audioManager = this;
    DontDestroyOnLoad(Object());
  } else {
    Destroy(Object());
  }
  // Also the copy that is going: entering a scene with an audio player
  // applies the stored levels again.
  audioManagerSO->IniciarAwake();
}

void AudioManager::OnDestroy() {
  // A destroyed duplicate also gets here and must not clear the survivor's pointer.
  if (audioManager == this) audioManager = nullptr;
}

namespace {
void PlayFrom(const std::vector<ClipRef>& list, int numero, AudioSource* source) {
  assert(numero >= 0 && static_cast<std::size_t>(numero) < list.size());
  // Builds with NDEBUG drop the assert, so the range is tested again: with 3 clips, number 3
  // returns silently.
  if (numero < 0 || static_cast<std::size_t>(numero) >= list.size() || source == nullptr) return;
  source->PlayOneShot(list[static_cast<std::size_t>(numero)]);
}
}  // namespace

void AudioManager::AudioEfectos(int numero) { PlayFrom(audioManagerSO->audiosEfectos, numero, audioEfectos); }

void AudioManager::AudiosUI(int numero) { PlayFrom(audioManagerSO->audios, numero, audioEfectos); }

void AudioManager::AudioEfectosPersonajes(int numero) {
  PlayFrom(audioManagerSO->audiosEfectosPersonajes, numero, audioEfectos);
}

void AudioManager::Efecto(int numero) {
  if (audioManager != nullptr) audioManager->AudioEfectos(numero);
}

void AudioManager::UI(int numero) {
  if (audioManager != nullptr) audioManager->AudiosUI(numero);
}

void AudioManager::EfectoPersonaje(int numero) {
  if (audioManager != nullptr) audioManager->AudioEfectosPersonajes(numero);
}

void AudioManager::PlayMusic(ClipRef clip) {
  // The same clip starts again if it has stopped.
  if (musicaFondo == nullptr || (musicaFondo->Clip() == clip && musicaFondo->IsPlaying())) return;
  musicaFondo->SetClip(clip);
  musicaFondo->Play();
}
