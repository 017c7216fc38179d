// The game's start-up on content it cannot use: one message naming the file.
#include <gtest/gtest.h>

#include <functional>

#include "match_test_folder.h"
#include "scenes/game_setup.h"

namespace {

TEST(GameSetup, RefusesContentWithoutTheMatchExplosions) {
  MatchTestFolder folder;
  {
    GameResult ok = LoadGame(folder.Content());
    ASSERT_TRUE(ok.ok()) << ok.error;
    EXPECT_EQ(ok.game->datosSO.contenedorDatos, &ok.game->content->contenedorDatos);
    EXPECT_EQ(ok.game->datosSO.preciosPersonajes.size(), ok.game->content->contenedorDatos.personajes.size());
    EXPECT_TRUE(ok.game->content->objectPollingSO.prefaps[0].IsResolved());
    EXPECT_TRUE(ok.game->content->contenedorDatos.prefaps[2].IsResolved());
  }
  std::ifstream in(folder.ContentFile("fondos.json"));
  nlohmann::json fondos = nlohmann::json::parse(in);
  fondos.erase("explosioneshabilidad");
  std::ofstream(folder.ContentFile("fondos.json"), std::ios::trunc) << fondos.dump(1);

  GameResult refused = LoadGame(folder.Content());
  EXPECT_FALSE(refused.game);
  EXPECT_EQ(refused.error, folder.Content() +
                               "/fondos.json: the frame animation \"explosioneshabilidad\" is missing; the match "
                               "scene needs it");
}

// Every sound the game plays by number needs its clip: one removed from the
// manifest would play nothing without a word.
TEST(GameSetup, RefusesContentThatLacksASoundTheGamePlays) {
  struct Case {
    const char* name;
    std::function<void(nlohmann::json& assets, nlohmann::json& polling)> change;
    const char* error;
  };
  const Case cases[] = {
      {"an enemy's death", [](nlohmann::json& a, nlohmann::json&) { a["clips"].erase("efecto_12_enemigo_muere"); },
       "no clip for AudioEfectos(12) (a clip named efecto_12_...)"},
      {"a button", [](nlohmann::json& a, nlohmann::json&) { a["clips"].erase("ui_1_boton"); },
       "no clip for AudiosUI(1) (a clip named ui_1_...)"},
      {"a block type's impact",
       [](nlohmann::json&, nlohmann::json& p) { p["contenedorTipoBloques"][2]["audioImpacto"] = 97; },
       "no clip for AudioEfectos(97) (a clip named efecto_97_...)"},
      {"the menu's music", [](nlohmann::json& a, nlohmann::json&) { a["clips"].erase("musica_menu"); },
       "no clip named musica_menu (the music of the menu)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MatchTestFolder folder;
    auto read = [&](const char* file) {
      std::ifstream in(folder.ContentFile(file));
      return nlohmann::json::parse(in);
    };
    nlohmann::json assets = read("assets.json"), polling = read("object_polling.json");
    c.change(assets, polling);
    std::ofstream(folder.ContentFile("assets.json"), std::ios::trunc) << assets.dump(1);
    std::ofstream(folder.ContentFile("object_polling.json"), std::ios::trunc) << polling.dump(1);
    AssetRegistry::Get().Clear();  // a clip of an earlier load would stand in for the removed one
    GameResult refused = LoadGame(folder.Content());
    EXPECT_FALSE(refused.game);
    EXPECT_EQ(refused.error, folder.Content() + "/assets.json: clips: " + c.error);
  }
}

}  // namespace
