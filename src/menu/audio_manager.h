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
// audioManagerSO, musicaFondo and audioEfectos must be set before the object
// becomes active; the menu/templates AudioManager template wires all three.
// A number outside its list is a fault of the caller: it asserts in debug
// builds and plays nothing otherwise.
#pragma once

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

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};
