// The match in the skins the player chose (data/skins.h): the characters
// wear the chosen accessory where each of their sprites says, and the
// slingshot stands in the chosen frame; what the settings hold that the
// catalogue cannot show is the first skin.
#include <filesystem>
#include <fstream>

#include "flight/ball.h"
#include "flight/game_manager.h"
#include "flight/honda.h"
#include "flight/skin_accesorio.h"
#include "level/fondos_so.h"
#include "platform/sprite.h"
#include "runner/sim_match_fixture.h"

namespace {

using json = nlohmann::ordered_json;

class SkinsRunTest : public MatchTest {
 protected:
  // Level 1 with a card picked at 3 s, in a data folder of its own (the
  // settings store keeps what it read of a folder) whose settings file is
  // `settings` as the skins screen leaves it (null: no file).
  std::unique_ptr<MatchSim> OpenWith(const json& settings) {
    const std::string data = folder.Path("data" + std::to_string(++runs_));
    std::filesystem::create_directories(data);
    if (!settings.is_null()) std::ofstream(data + "/settings.json") << settings.dump();
    SimOptions o;
    o.level = 1;
    o.contentDir = folder.Content();
    o.dataDir = data;
    o.seconds = 4;
    o.events = {{3, "pick", 1, {"0"}}};
    std::string error;
    auto sim = MatchSim::Open(o, error);
    EXPECT_TRUE(sim) << error;
    if (sim) sim->Run();
    return sim;
  }
  int runs_ = 0;
  static std::string NameOf(SpriteRef s) { return s.IsValid() ? AssetRegistry::Get().Describe(s).name : ""; }
  static float Param(SpriteRef s, const char* key) { return AssetRegistry::Get().Describe(s).params.at(key); }
};

TEST_F(SkinsRunTest, TheRosterAndTheSlingshotWearTheChosenSkins) {
  struct Case {
    const char* name;
    json stored;
    const char* accessory;  // "" for none
    const char* frame;
  } cases[] = {
      {"nothing stored", nullptr, "", "honda_madera"},
      {"sunglasses and metal", {{"SkinPersonaje", 2}, {"SkinHonda", 1}}, "skin_gafas", "honda_metal"},
      {"crown and gold", {{"SkinPersonaje", 3}, {"SkinHonda", 2}}, "skin_corona", "honda_dorada"},
      {"the classic look", {{"SkinPersonaje", 0}, {"SkinHonda", 2}}, "", "honda_dorada"},
      {"skins the catalogue lacks", {{"SkinPersonaje", 9}, {"SkinHonda", -2}}, "", "honda_madera"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto sim = OpenWith(c.stored);
    ASSERT_TRUE(sim);
    const GameManager& gm = *GameManager::gameManager;
    for (const Ball* b : gm.pelotas) {
      const SkinAccesorio* skin = b->Object().GetComponentInChildren<SkinAccesorio>(true);
      ASSERT_NE(skin, nullptr);
      EXPECT_EQ(NameOf(skin->Skin()), c.accessory);
    }
    const SkinAccesorio& seated = *gm.pelotas[0]->Object().GetComponentInChildren<SkinAccesorio>(true);
    EXPECT_EQ(seated.Shown(), *c.accessory != '\0') << "the character in the pouch";
    EXPECT_EQ(NameOf(Honda::honda->rotacionHonda->GetComponent<SpriteRenderer>()->Sprite()), c.frame);
    const json dump = sim->Dump();
    EXPECT_EQ(dump["honda"]["frame"], c.frame);
    EXPECT_EQ(dump["roster"][0]["accessory"], *c.accessory ? json(c.accessory) : json(nullptr));
  }
}

// Where the accessory sits follows the body's sprite: the head's top for a
// hat, between the eyes for glasses, each as wide as that sprite says; it
// fades with the body and shows on nothing that is not the character's own
// (an explosion's frames), nor on a hidden body.
TEST_F(SkinsRunTest, TheAccessorySitsWhereTheBodysSpriteSays) {
  auto sim = OpenWith({{"SkinPersonaje", 1}});  // the beanie: on the head
  ASSERT_TRUE(sim);
  Ball& ball = *GameManager::gameManager->pelotas[0];
  SkinAccesorio& skin = *ball.Object().GetComponentInChildren<SkinAccesorio>(true);
  const float base = Param(skin.Skin(), "anchoBase");
  const auto& sprites = sim->Game().content->contenedorDatos.personajes[0].sprites;
  for (SpriteRef s : sprites) {
    SCOPED_TRACE(NameOf(s));
    ball.spriteRenderer->SetSprite(s);
    sim->Step();
    ASSERT_TRUE(skin.Shown());
    const Vec3 at = skin.Object().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, Param(s, "cabezaX"));
    EXPECT_FLOAT_EQ(at.y, Param(s, "cabezaY"));
    EXPECT_FLOAT_EQ(skin.Object().LocalScale().x, Param(s, "cabezaAncho") / base);
  }
  // Standing on the head, it stands above the middle of the body.
  EXPECT_GT(skin.Object().Position().y, ball.Object().Position().y);

  ball.spriteRenderer->SetAlpha(0.4f);
  sim->Step();
  EXPECT_FLOAT_EQ(skin.accesorio->Color().a, 0.4f);

  ball.spriteRenderer->SetSprite(GameManager::gameManager->explosioneshabilidad->fondos.at(0));
  sim->Step();
  EXPECT_FALSE(skin.Shown());
  ball.spriteRenderer->SetSprite(sprites[0]);
  ball.spriteRenderer->SetEnabled(false);
  sim->Step();
  EXPECT_FALSE(skin.Shown());
}

}  // namespace
