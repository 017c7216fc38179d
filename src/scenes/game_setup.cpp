#include "scenes/game_setup.h"

#include "level/templates/level_templates.h"
#include "menu/ads_content.h"
#include "menu/menu_content.h"
#include "menu/templates/level_select_templates.h"
#include "objects/templates/object_templates.h"
#include "platform/template_registry.h"
#include "scenes/catalogue_templates.h"
#include "scenes/match_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/start_scene.h"

std::string RegisterGameTemplates(Content& content) {
  TemplateRegistry& registry = TemplateRegistry::Get();
  RegisterCatalogueTemplates(registry);
  std::string error = ObjectTemplates::Register(content, registry);
  if (!error.empty()) return error;
  RegisterLevelTemplates(registry);
  RegisterLevelSelectTemplates(registry);
  return "";
}

GameResult LoadGame(const std::string& contentDir) {
  GameResult result;
  ContentResult loaded = LoadContent(contentDir);
  if (!loaded.ok()) {
    result.error = loaded.error;
    return result;
  }
  auto game = std::make_unique<LoadedGame>();
  game->content = std::move(loaded.content);
  Content& c = *game->content;
  for (const char* name : {kFondosExplosiones, kFondosExplosionesHabilidad})
    if (c.fondos.find(name) == c.fondos.end()) {
      result.error = contentDir + "/fondos.json: the frame animation \"" + name +
                     "\" is missing; the match scene needs it";
      return result;
    }
  std::string error = LoadMenuContent(contentDir, AssetRegistry::Get(), game->levelManagerSO, game->configuracionSo);
  // Templates look their sprites up by name when instantiated, so the
  // manifest loaded above is all they need.
  if (error.empty()) error = RegisterGameTemplates(*game->content);
  if (error.empty()) error = ResolveTemplates(*game->content);
  for (TemplateRef& ref : game->levelManagerSO.prefaps)
    if (error.empty()) error = TemplateRegistry::Get().Resolve(ref);
  if (error.empty()) error = LoadAdsContent(contentDir, game->rewardID);
  if (!error.empty()) {
    result.error = error;
    return result;
  }
  DatosSO& so = game->datosSO;
  so.preciosPersonajes = c.balance.preciosPersonajes;
  so.preciosMejorasHonda = c.balance.preciosMejorasHonda;
  so.habilidades = c.balance.habilidades;
  so.PotenciaHonda = c.balance.potenciaHonda;
  so.contenedorDatos = &c.contenedorDatos;
  game->audioManagerSO = AudioManagerSOFromAssets();
  std::vector<int> blockSounds;
  for (const BloquesSo& b : c.objectPollingSO.contenedorTipoBloques) {
    blockSounds.push_back(b.audioImpacto);
    blockSounds.push_back(b.audioexplosion);
  }
  if (error = MissingClip(game->audioManagerSO, blockSounds); error.empty()) {
    for (const char* music : {kMenuMusic, kMatchMusic})
      if (error.empty() && !AssetRegistry::Get().Clip(music))
        error = std::string("no clip named ") + music + " (the music of the " +
                (music == kMenuMusic ? "menu" : "match") + ")";
  }
  if (!error.empty()) {
    result.error = contentDir + "/assets.json: clips: " + error;
    return result;
  }
  result.game = std::move(game);
  return result;
}

void RegisterScenes(LoadedGame& game) {
  SceneManager::Register(kStartSceneIndex, kStartSceneName, [&game](Scene& scene) { BuildStartScene(scene, game); });
  SceneManager::Register(kMenuSceneIndex, kMenuSceneName, [&game](Scene& scene) { BuildMenuScene(scene, game); });
  SceneManager::Register(kMatchSceneIndex, kMatchSceneName, [&game](Scene& scene) { BuildMatchScene(scene, game); });
}
