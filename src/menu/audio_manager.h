// The one audio player of the application: it outlives scene changes and
// plays every sound effect by number, as overlapping one-shots on
// audioEfectos; musicaFondo is the music source, whose volume the match
// start and exit fade.
//
// Creation step, in order: if AudioManager::audioManager is empty this
// component becomes it and its object survives scene loads (it must be a
// root); otherwise its object is destroyed at the end of the frame. In both
// cases the stored volume levels are applied to the mixer
// (AudioManagerSO::IniciarAwake). The kept instance clears the static when
// it is freed.
//
// Music: each scene names its loop (SceneMusic, menu/scene_music.h) and
// PlayMusic starts it on musicaFondo unless that loop already plays, so a
// loop runs on across a scene change that keeps it. The volume of
// musicaFondo is left alone: the match start lowers it and leaving the
// match restores it.
//
// audioManagerSO, musicaFondo and audioEfectos must be set before the object
// becomes active; the menu/templates AudioManager template wires all three.
// A number outside its list is a fault of the caller: it asserts in debug
// builds and plays nothing otherwise.
#pragma once

#include "platform/assets.h"
#include "platform/scene.h"

class AudioSource;
struct AudioManagerSO;

class AudioManager : public Component {
 public:
  static inline AudioManager* audioManager = nullptr;

  AudioManagerSO* audioManagerSO = nullptr;
  AudioSource* musicaFondo = nullptr;
  AudioSource* audioEfectos = nullptr;

  void AudioEfectos(int numero);
  void AudiosUI(int numero);
  void AudioEfectosPersonajes(int numero);
  void PlayMusic(ClipRef clip);

  // The three above through the kept instance, when there is one: a match
  // opened without the start scene (a tool, a test) has no audio player and
  // stays silent. The game plays every sound through these.
  static void Efecto(int numero);
  static void UI(int numero);
  static void EfectoPersonaje(int numero);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};
