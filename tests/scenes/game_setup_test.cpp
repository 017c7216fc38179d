// The game's start-up on content it cannot use: one message naming the file.
#include <gtest/gtest.h>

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

}  // namespace
