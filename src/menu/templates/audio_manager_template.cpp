/*
 * Makes a template that creates two child audio sources, one looping and one not, and then hands
 * both to the manager component together with the shared audio asset.
 */
#include "menu/templates/audio_manager_template.h"

#include "menu/audio_manager.h"
#include "platform/audio.h"

ObjectTemplate AudioManagerTemplate(AudioManagerSO* so) {
  return ObjectTemplate(kAudioManagerTemplateName, [so](SceneObject& root) {
    root.SetName(kAudioManagerTemplateName);
    SceneObject& musica = root.GetScene().CreateObject("Musica", &root);
    auto& musicaFondo = musica.AddComponent<AudioSource>();
    musicaFondo.SetLoop(true);
    musicaFondo.SetMixerGroup("MusicaVol");

    SceneObject& efectos = root.GetScene().CreateObject("Efectos", &root);
    auto& audioEfectos = efectos.AddComponent<AudioSource>();
    audioEfectos.SetMixerGroup("SonidosEfectos");

    auto& manager = root.AddComponent<AudioManager>();
    manager.audioManagerSO = so;
    // The sources sit on child objects, and the manager keeps plain pointers to them; neither
    // child may be destroyed while the manager still uses it.
    manager.musicaFondo = &musicaFondo;
    manager.audioEfectos = &audioEfectos;
  });
}
