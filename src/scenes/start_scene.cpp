#include "scenes/start_scene.h"

#include "data/datos.h"
#include "menu/templates/ads_template.h"
#include "menu/templates/audio_manager_template.h"
#include "menu/templates/aviso_guardado_template.h"
#include "menu/templates/transicion_escenas_template.h"
#include "menu/transicion_escenas.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "scenes/game_setup.h"

namespace {

constexpr ColorF kFondo{0.10f, 0.17f, 0.38f, 1};

// Brings the menu in once the persistent components exist.
class Arranque : public Component {
 protected:
  void OnFirstFrame() override {
    TransicionEscenas::transicionEscenas->TransicionEntrada(kMenuSceneIndex - kStartSceneIndex);
  }
};

}  // namespace

void BuildStartScene(Scene& scene, LoadedGame& game) {
  scene.CreateObject("Datos").AddComponent<Datos>(&game.datosSO);
  AudioManagerTemplate(&game.audioManagerSO).Instantiate(scene);
  TransicionEscenasTemplate().Instantiate(scene);
  AdsTemplate(game.rewardID).Instantiate(scene);
  AvisoGuardadoTemplate(&game.datosSO).Instantiate(scene);
  SceneObject& camara = scene.CreateObject("Camara");
  camara.SetTag("MainCamera");
  camara.AddComponent<Camera>().SetBackgroundColor(kFondo);
  scene.CreateObject("Arranque").AddComponent<Arranque>();
}
