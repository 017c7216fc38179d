// The audio player's object: "AudioManager" with the AudioManager component
// and two AudioSources, "Musica" (musicaFondo: loops the clip each scene
// asks for, mixer group "MusicaVol") and "Efectos" (audioEfectos: one-shots,
// mixer group "SonidosEfectos"). `so` is the audio asset; it must
// outlive every instance.
#pragma once

#include "platform/scene.h"

struct AudioManagerSO;

inline constexpr const char* kAudioManagerTemplateName = "AudioManager";

ObjectTemplate AudioManagerTemplate(AudioManagerSO* so);
