// The first-time player's way in, through the runner as a player meets it:
// the hand on a level whose record has one, the hints the first time a new
// thing shows, what the settings keep of them, and that nothing of it stands
// in the way of a press.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "flight/ball.h"
#include "flight/game_manager.h"
#include "flight/honda.h"
#include "hud/boton_personaje.h"
#include "hud/game_manager_cartas.h"
#include "hud/tutorial.h"
#include "level/object_polling_so.h"
#include "objects/tanque_explosivo.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/ui.h"
#include "runner/sim_match_fixture.h"

namespace {

using json = nlohmann::ordered_json;

// The hand's pull on test level 1: a full pull, 10 degrees down.
const Vec2 kPull{-3.939f, -0.695f};
// The fingertip lifts off this far between taps (canvas units, 1:1 on the
// runner's 1920 x 1080 screen).
constexpr float kLift = 27;

class TutorialTest : public MatchTest {
 protected:
  // Opens test level `level` with `events`; `hand` gives it the level
  // record's tutorial hand; `done` are the keys stored before it opens.
  void Start(const std::string& events, double seconds, bool hand = false, const std::vector<const char*>& done = {},
             int level = 1) {
    sim.reset();
    if (!done.empty()) {
      // Written before the first match of the test reads the folder.
      json stored = json::object();
      for (const char* key : done) stored[key] = 1;
      std::filesystem::create_directories(folder.Data());
      std::ofstream(std::filesystem::path(folder.Data()) / "settings.json") << stored.dump();
    }
    SimEventsResult parsed = ParseEvents(events, "ev");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    sim = Open(level, parsed.events, seconds);
    ASSERT_TRUE(sim);
    NivelesSo& n = sim->Game().content->contenedorDatos.niveles[static_cast<std::size_t>(level - 1)];
    if (hand) {
      n.spriteTutorial = AssetRegistry::Get().Sprite("tutorial_mano");
      n.posicionTutorial = kPull;
    }
  }
  json Tut() { return sim->Dump()["tutorial"]; }
  void At(double t) {
    sim->RunUntil(t);
    ASSERT_EQ(sim->EventError(), "");
  }
  static Vec2 ScreenOf(Vec2 world) {
    const Vec3 s = Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  static Vec2 Hand(const json& t) { return {t["handScreen"]["x"].get<float>(), t["handScreen"]["y"].get<float>()}; }
  static Vec2 CardCentre(int slot) {
    const auto c = GameManagerCartas::gameManagerCartas->botonesPersonajes[static_cast<std::size_t>(slot)]
                       ->rectTransform->ScreenCorners();
    return (c[0] + c[2]) * 0.5f;
  }
  static json Keys(const std::vector<const char*>& keys) {
    json out = json::array();
    for (const char* k : keys) out.push_back(k);
    return out;
  }

  std::unique_ptr<MatchSim> sim;
};

// A new player on a level with the hand: it taps the card until one is
// picked (through it: the hand catches no press), then draws the slingshot
// back to its ring until the player throws; each is stored as done once,
// and a later match shows neither.
TEST_F(TutorialTest, HandShowsThePickThenThePullUntilTheyAreDone) {
  // The level's tank and balloons have been shown before.
  Start("3 pick 0\n6.6 drag -3.939 -0.695\n7 release\n", 9, true, {Tutorial::kTanque, Tutorial::kGlobos});
  At(1.2);
  EXPECT_TRUE(Tut()["hand"].is_null()) << "the camera's opening move first";

  At(2.5);
  json t = Tut();
  ASSERT_EQ(t["hand"], "pick");
  EXPECT_LE((Hand(t) - CardCentre(0)).Length(), kLift) << "on the first card";
  EXPECT_TRUE(t["target"].is_null());
  EXPECT_EQ(t["shown"], Keys({Tutorial::kTanque, Tutorial::kGlobos}));

  // The pick lands through the hand.
  At(3.2);
  const GameManager& gm = *GameManager::gameManager;
  EXPECT_EQ(gm.pelotas[0]->Object().Parent(), Honda::honda->posicionRespawn);
  t = Tut();
  EXPECT_EQ(t["shown"], Keys({Tutorial::kCarta, Tutorial::kTanque, Tutorial::kGlobos}));
  EXPECT_EQ(sim->Dump()["files"]["settings"]["TutorialCarta"], 1.0);

  // The pull: from the pouch, pressing, to the ring at the anchor plus the
  // level's tutorial position.
  const Vec2 end = Honda::honda->anchorPos + kPull;
  ASSERT_EQ(t["hand"], "pull");
  EXPECT_NEAR(t["target"]["x"].get<float>(), end.x, 1e-3f);
  EXPECT_NEAR(t["target"]["y"].get<float>(), end.y, 1e-3f);
  float nearPouch = 1e9f, nearEnd = 1e9f;
  for (double s = 3.2; s < 6.4; s += 1.0 / 60) {
    At(s);
    t = Tut();
    ASSERT_EQ(t["hand"], "pull") << s;
    nearPouch = std::min(nearPouch, (Hand(t) - ScreenOf(Honda::honda->Object().Position().xy())).Length());
    nearEnd = std::min(nearEnd, (Hand(t) - ScreenOf(end)).Length());
  }
  EXPECT_LT(nearPouch, 1) << "the hand presses the pouch";
  EXPECT_LT(nearEnd, 1) << "and draws it to the ring";

  // While the player aims, the ring stays and the hand goes.
  At(6.9);
  t = Tut();
  EXPECT_TRUE(t["hand"].is_null());
  EXPECT_FALSE(t["target"].is_null());

  At(7.2);
  t = Tut();
  EXPECT_TRUE(t["hand"].is_null());
  EXPECT_TRUE(t["target"].is_null());
  EXPECT_EQ(t["shown"], Keys({Tutorial::kCarta, Tutorial::kHonda, Tutorial::kTanque, Tutorial::kGlobos}));

  // The next match, from the same files, shows no hand at any moment.
  Start("3 pick 0\n", 4, true);
  for (double s = 1.5; s < 4; s += 0.25) {
    At(s);
    EXPECT_TRUE(Tut()["hand"].is_null()) << s;
  }
}

// Paused, nothing of the tutorial shows; resumed, it comes back as it was.
TEST_F(TutorialTest, NothingShowsWhilePaused) {
  Start("2.6 press Pause\n3.4 press Resume\n", 5, true);
  At(2.5);
  json t = Tut();
  ASSERT_EQ(t["hand"], "pick");
  ASSERT_EQ(t["hint"], Tutorial::kTanque);
  At(3.2);
  t = Tut();
  EXPECT_TRUE(t["hand"].is_null());
  EXPECT_TRUE(t["hint"].is_null());
  EXPECT_FALSE(sim->Dump()["outcome"]["juegoEstado"].get<bool>());
  const Tutorial& tutorial = *Tutorial::tutorial;
  EXPECT_FALSE(tutorial.pista->Object().ActiveSelf()) << "the bubble hidden";
  EXPECT_FALSE(tutorial.mano->Object().ActiveSelf()) << "the hand hidden";
  At(3.7);
  t = Tut();
  EXPECT_EQ(t["hand"], "pick");
  EXPECT_EQ(t["hint"], Tutorial::kTanque);
}

// A press on the slingshot with nothing in it, on any level: the hand shows
// the cards for a while.
TEST_F(TutorialTest, PressOnTheEmptySlingshotShowsTheCards) {
  Start("2.5 drag 0 0 1\n2.6 release\n", 8, false,
        {Tutorial::kCarta, Tutorial::kHonda, Tutorial::kTanque, Tutorial::kGlobos});
  At(2.4);
  EXPECT_TRUE(Tut()["hand"].is_null());
  At(2.8);
  EXPECT_EQ(Tut()["hand"], "pick");
  At(5.4);
  EXPECT_EQ(Tut()["hand"], "pick");
  At(5.8);
  EXPECT_TRUE(Tut()["hand"].is_null()) << "for 3 s";
}

// The first level with tanks and balloons: the tank's hint, the hand
// pointing at the tank, until a throw once it has been read; then the
// balloons'. Each is stored when it shows, and never shown again.
TEST_F(TutorialTest, EachNewThingHasItsHintOnce) {
  // A weak throw into the ground before the slingshot: nothing dies.
  Start("2.5 pick 0\n3 drag -1.6 1.2\n3.4 release\n", 12, false, {Tutorial::kCarta, Tutorial::kHonda});
  At(1.4);
  EXPECT_TRUE(Tut()["hint"].is_null());
  At(2);
  json t = Tut();
  ASSERT_EQ(t["hint"], Tutorial::kTanque);
  EXPECT_NE(t["text"].get<std::string>().find("tank"), std::string::npos);
  ASSERT_EQ(t["hand"], "point");
  const Vec2 tank = GameManager::gameManager->objectPollingSO->listaTanques[0]->Object().Position().xy();
  EXPECT_LE((Hand(t) - ScreenOf(tank)).Length(), kLift);
  EXPECT_TRUE(sim->Dump()["files"]["settings"].contains(Tutorial::kTanque)) << "stored as it shows";

  // Thrown at 3.4, but read for 4 s only by 5.5.
  At(5.3);
  EXPECT_EQ(Tut()["hint"], Tutorial::kTanque);
  At(5.7);
  t = Tut();
  ASSERT_EQ(t["hint"], Tutorial::kGlobos);
  EXPECT_EQ(sim->Dump()["enemies"], 2) << "the throw killed nothing";

  Start("", 6, false);
  for (double s = 1.5; s < 6; s += 0.5) {
    At(s);
    EXPECT_NE(Tut()["hint"], Tutorial::kTanque) << s;
  }
}

// A pit's water: a terrain piece drawn with the water profile.
TEST_F(TutorialTest, WaterHasItsHint) {
  Start("", 4, false, {Tutorial::kCarta, Tutorial::kHonda, Tutorial::kTanque, Tutorial::kGlobos});
  sim->Game().content->contenedorDatos.niveles[0].posicionesSpriteShapes[1].spriteShapeRender =
      AssetRegistry::Get().ShapeProfile(Tutorial::kPerfilAgua);
  At(2);
  const json t = Tut();
  EXPECT_EQ(t["hint"], Tutorial::kAgua);
  EXPECT_EQ(t["hand"], "point");
}

// Once the player has thrown, the first pick of a type with an ability
// says how to fire it; after the throw the hand taps the character in
// flight until the ability is fired.
TEST_F(TutorialTest, FirstAbilityCardSaysHowToFireIt) {
  Start("2.5 pick 0\n3 drag -3.4 -0.8\n3.4 release\n3.75 tap\n", 8, false,
        {Tutorial::kCarta, Tutorial::kHonda, Tutorial::kTanque, Tutorial::kGlobos});
  At(2.6);
  json t = Tut();
  ASSERT_EQ(t["hint"], "PistaHabilidad0");
  EXPECT_NE(t["text"].get<std::string>().find("Tap it while it flies"), std::string::npos);
  At(3.6);
  t = Tut();
  ASSERT_EQ(t["hand"], "tap");
  const Ball& thrown = *GameManager::gameManager->pelotas[0];
  EXPECT_LE((Hand(t) - ScreenOf(thrown.Object().Position().xy())).Length(), kLift);
  // The tap fires the boost; the hand has done its job.
  At(3.9);
  EXPECT_FALSE(thrown.activableHabilidad);
  EXPECT_TRUE(Tut()["hand"].is_null());
  EXPECT_TRUE(sim->Dump()["files"]["settings"].contains("PistaHabilidad0"));
}

}  // namespace
