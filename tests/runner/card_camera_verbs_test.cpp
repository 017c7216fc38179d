// The runner's pick, press, wheel and pinch verbs: what the events file
// refuses, what a run refuses, and what they do to the camera in the dump.
#include "flight/camara.h"
#include "hud/deck_fixture.h"
#include "match_test_folder.h"

namespace {

TEST(CardCameraVerbs, RefusesWrongArgumentsNamingTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"1 pick\n", "ev:1: pick needs its arguments: pick T"},
      {"1 pick 6\n", "ev:1: pick takes a character type, a whole number from 0 to 5"},
      {"1 pick -1\n", "ev:1: pick takes a character type"},
      {"1 pick 1.5\n", "ev:1: pick takes a character type"},
      {"1 pick 2 3\n", "ev:1: unexpected \"3\" (pick T)"},
      {"1 wheel up\n", "ev:1: wheel takes a number of notches from -1000 to 1000"},
      {"1 wheel 2000\n", "ev:1: wheel takes a number of notches"},
      {"\n1 pinch 300\n", "ev:2: pinch needs its arguments: pinch D0 D1"},
      {"1 pinch 300 100001\n", "ev:1: pinch takes two distances in pixels, each from 0 to 100000"},
      {"1 pinch -1 300\n", "ev:1: pinch takes two distances"},
      {"1 pinch 300 nan\n", "ev:1: pinch takes two distances"},
      {"1 press\n", "ev:1: press needs its arguments: press NAME"},
      {"1 press A B\n", "ev:1: unexpected \"B\" (press NAME)"},
  };
  for (const Case& c : cases) {
    SimEventsResult r = ParseEvents(c.text, "ev");
    EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << c.text << " gave: " << r.error;
  }
  SimEventsResult ok = ParseEvents("1 pick 5\n2 wheel -2.5\n3 pinch 0 400\n4 press BotonSiguienteCartas\n", "ev");
  ASSERT_TRUE(ok.ok()) << ok.error;
  ASSERT_EQ(ok.events.size(), 4u);
  EXPECT_EQ(ok.events[0].verb, "pick");
  EXPECT_EQ(ok.events[1].args, (std::vector<std::string>{"-2.5"}));
  EXPECT_EQ(ok.events[2].args, (std::vector<std::string>{"0", "400"}));
  EXPECT_EQ(ok.events[3].args, (std::vector<std::string>{"BotonSiguienteCartas"}));
}

// A tap that cannot land stops the run at its frame with the file's line.
TEST_F(DeckTest, RunStopsAtATapThatCannotLand) {
  struct Case {
    const char* events;
    const char* error;
  };
  const Case cases[] = {
      {"0.5 pick 0\n", "ev:1: pick 0: the card of type 0 is outside the screen"},
      {"2 press Nadie\n", "ev:1: press Nadie: no scene object is called \"Nadie\""},
      {"2 press Camara\n", "ev:1: press Camara: \"Camara\" is not an interface element"},
      // The raised card of a pick keeps the page control off for 0.1 s.
      {"2 pick 0\n2 pick 3\n", "ev:2: pick 3: the page control did not switch to the page of type 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.events);
    Open({}, 15, c.events, 5);
    sim->Run();
    EXPECT_EQ(sim->EventError(), c.error);
    EXPECT_LT(sim->Clock(), 2.2);
  }
}

TEST_F(DeckTest, WheelAndPinchZoomTheCameraInTheDump) {
  // Test level 1 starts at 108 degrees: two notches out, then a pinch in
  // by 7.
  MatchTestFolder testLevels;
  contentDir = testLevels.Content();
  Open({}, 1, "2 wheel -2\n2.5 pinch 300 400\n", 3);
  sim->RunUntil(2.2);
  EXPECT_NEAR(sim->Dump()["camara"]["fieldOfView"].get<double>(), 110, 1e-4);
  sim->Run();
  ASSERT_TRUE(sim->EventError().empty()) << sim->EventError();
  const auto dump = sim->Dump();
  EXPECT_NEAR(dump["camara"]["fieldOfView"].get<double>(), 103, 1e-3);
  EXPECT_NEAR(dump["camara"]["y"].get<double>(), (103 - 112) * 0.25, 1e-3);
  EXPECT_FALSE(dump["camara"]["activador"].get<bool>());  // the pinch stops the follow
  EXPECT_TRUE(dump["camara"]["activador2"].get<bool>());
  EXPECT_TRUE(dump["camara"]["activador3"].get<bool>());
  const auto& cartas = dump["cartas"];
  EXPECT_EQ(cartas["cantidadCartasPersonajes"][0], 4);
  EXPECT_DOUBLE_EQ(cartas["barY"].get<double>(), 107.5);
  EXPECT_TRUE(cartas["slots"][0]["pressable"].get<bool>());
  EXPECT_FALSE(cartas["slots"][1]["pressable"].get<bool>());
  EXPECT_TRUE(cartas["botonSiguienteCartas"]["pressable"].get<bool>());
}

TEST_F(DeckTest, SameEventsGiveTheSameDump) {
  const char* events = "1.8 pick 0\n2 wheel 1\n2.2 pick 4\n2.5 pinch 500 200\n2.8 press BotonSiguienteCartas\n";
  Open({0, 0, 0, 0, 1}, 15, events, 3.5);
  sim->Run();
  ASSERT_TRUE(sim->EventError().empty()) << sim->EventError();
  const std::string first = sim->Dump().dump();
  Open({0, 0, 0, 0, 1}, 15, events, 3.5);
  sim->Run();
  EXPECT_EQ(sim->Dump().dump(), first);
}

}  // namespace
