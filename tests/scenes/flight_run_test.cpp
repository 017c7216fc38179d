// A match of five launches through the runner's events, as tirachinas-sim
// plays them: pick, pull, release and tap through the scripted pointer, one
// ability each, read back from the dump.
#include <string>

#include "hud/tutorial.h"
#include "platform/settings.h"
#include "runner/sim_match_fixture.h"

namespace {

// Launch k (type k) is picked at 3 + 3k s through its card, pulled back and
// released, and tapped 0.4 s after the release (the explosion 0.7 s). The
// card bar comes back 2.2 s after a throw, so each pick waits for it.
const char* const kFiveLaunches =
    "3.0 pick 0\n3.1 drag -3 -1\n3.5 release\n3.9 tap\n"
    "6.0 pick 1\n6.1 drag -3 -1.2\n6.5 release\n6.9 tap\n"
    "9.0 pick 2\n9.1 drag -3 -1.4\n9.5 release\n9.9 tap\n"
    "12.0 pick 3\n12.1 drag -3 -0.8\n12.5 release\n12.9 tap\n"
    "15.0 pick 4\n15.1 drag -3 -1\n15.5 release\n16.2 tap\n";

using json = nlohmann::ordered_json;

class FlightRunTest : public MatchTest {
 protected:
  std::unique_ptr<MatchSim> OpenFive() {
    SimEventsResult events = ParseEvents(kFiveLaunches, "five.txt");
    EXPECT_TRUE(events.ok()) << events.error;
    // Test level 3, whose enemies stand through all five launches: the last
    // enemy's death would close the deck.
    auto sim = Open(3, events.events, 17);
    // A player whose level unlocks every type the five launches use, with
    // two cards of each, read by the deck's deal on the first frame.
    if (sim) {
      DatosManager& player = sim->Game().datosSO.datosManager;
      player.nivel = 15;
      for (int tipo = 1; tipo < 5; ++tipo) player.cantidadCartas[static_cast<std::size_t>(tipo)] = 2;
    }
    return sim;
  }
  static json Slot(const json& dump, int i) { return dump["roster"][static_cast<std::size_t>(i)]; }
  static int ActiveCount(const json& list) {
    int n = 0;
    for (const json& e : list) n += e["active"].get<bool>();
    return n;
  }
  static int SoundAt(const json& dump, int number, double from, double to) {
    int n = 0;
    for (const json& s : dump["sounds"])
      n += s["list"] == "AudioEfectos" && s["number"] == number && s["time"] >= from && s["time"] <= to;
    return n;
  }
};

TEST_F(FlightRunTest, FiveLaunchesFlyAndFireEveryAbility) {
  auto sim = OpenFive();
  ASSERT_TRUE(sim);
  sim->RunUntil(3.45);
  json aim = sim->Dump();
  const int cartas = aim["cantidadRestantePersonajes"];
  EXPECT_EQ(cartas, 4 + 4 * 2);
  // The card's tap loaded type 0 and raised its card; the drag sent the bar
  // away.
  EXPECT_EQ(aim["cartas"]["slots"][0]["y"], 20);
  EXPECT_FALSE(aim["cartas"]["slots"][0]["pressable"]);
  EXPECT_TRUE(Slot(aim, 0)["active"]);
  EXPECT_TRUE(aim["honda"]["isPickable"]);
  // The pouch at the anchor plus (-3, -1), within the radius.
  EXPECT_NEAR(aim["honda"]["pouch"]["x"].get<double>(), aim["honda"]["anchor"]["x"].get<double>() - 3, 1e-4);
  EXPECT_NEAR(aim["honda"]["pouch"]["y"].get<double>(), aim["honda"]["anchor"]["y"].get<double>() - 1, 1e-4);
  EXPECT_GT(aim["honda"]["force"].get<double>(), 19);
  EXPECT_EQ(Slot(aim, 0)["sprite"], 0);
  EXPECT_FALSE(aim["camara"]["activador2"]);  // no panning while aiming

  // The path after the release: forward all the way, up and then down.
  std::vector<json> path, camera;
  for (double t : {3.6, 3.75, 3.88}) {
    sim->RunUntil(t);
    const json dump = sim->Dump();
    path.push_back(Slot(dump, 0));
    camera.push_back(dump["camara"]);
  }
  EXPECT_FALSE(path[0]["kinematic"]);
  EXPECT_LT(path[0]["x"].get<double>(), path[1]["x"].get<double>());
  EXPECT_LT(path[1]["x"].get<double>(), path[2]["x"].get<double>());
  EXPECT_GT(path[0]["vy"].get<double>(), 0);
  EXPECT_TRUE(path[1]["activableHabilidad"]);
  EXPECT_EQ(path[1]["sprite"], 2);
  EXPECT_EQ(aim["cartas"]["cantidadCartasPersonajes"][0].get<int>() - 1,
            sim->Dump()["cartas"]["cantidadCartasPersonajes"][0]);  // the launch spent its card

  // Boost: the horizontal speed times 1.6 (no contact in the air).
  sim->RunUntil(4);
  json boost = sim->Dump();
  EXPECT_NEAR(Slot(boost, 0)["vx"].get<double>(), 1.6 * path[2]["vx"].get<double>(), 1e-3);
  EXPECT_FALSE(Slot(boost, 0)["activableHabilidad"]);
  EXPECT_EQ(SoundAt(boost, 18, 3.9, 4), 1);

  // The camera follows the character and pulses the zoom out by 2 degrees
  // after the launch.
  sim->RunUntil(4.5);
  json follow = sim->Dump();
  EXPECT_TRUE(camera[0]["activador"]);
  EXPECT_GT(follow["camara"]["x"].get<double>(), camera[2]["x"].get<double>() + 5);
  EXPECT_GT(Slot(follow, 0)["x"].get<double>() + 12, follow["camara"]["x"].get<double>());
  EXPECT_NEAR(follow["camara"]["fieldOfView"].get<double>(), aim["camara"]["fieldOfView"].get<double>() - 2, 1e-3);

  // Split: one fragment out, behind and below the character.
  sim->RunUntil(6.88);
  json before = Slot(sim->Dump(), 1);
  EXPECT_EQ(before["type"], 1);
  sim->RunUntil(6.95);
  json split = sim->Dump();
  ASSERT_EQ(ActiveCount(split["effects"]["fragments"]), 1);
  for (const json& f : split["effects"]["fragments"]) {
    if (!f["active"]) continue;
    EXPECT_LT(f["y"].get<double>(), before["y"].get<double>());
    EXPECT_LT(f["x"].get<double>(), before["x"].get<double>() + 1);
  }
  EXPECT_EQ(SoundAt(split, 19, 6.9, 7), 1);

  // Scatter: the fan of three, and the character retired.
  sim->RunUntil(9.95);
  json scatter = sim->Dump();
  EXPECT_EQ(Slot(scatter, 2)["type"], 2);
  EXPECT_EQ(ActiveCount(scatter["effects"]["scatter"]), 3);
  EXPECT_FALSE(Slot(scatter, 2)["active"]);
  EXPECT_EQ(SoundAt(scatter, 20, 9.9, 10), 1);

  // Spin: kinematic through everything, retired after its one turn.
  sim->RunUntil(12.95);
  json spin = sim->Dump();
  EXPECT_EQ(Slot(spin, 3)["type"], 3);
  EXPECT_TRUE(Slot(spin, 3)["kinematic"]);
  EXPECT_FALSE(Slot(spin, 3)["habilidadUsada"]);
  sim->RunUntil(14);
  EXPECT_FALSE(Slot(sim->Dump(), 3)["active"]);

  // Explosion: stopped, showing its blast frames, still there. Type 4 is on
  // the second page: its pick turned the page first.
  sim->RunUntil(16.3);
  ASSERT_EQ(sim->EventError(), "");
  json boom = sim->Dump();
  EXPECT_EQ(Slot(boom, 4)["type"], 4);
  EXPECT_EQ(boom["cartas"]["cantidadCartasMazo"], 3);
  EXPECT_TRUE(Slot(boom, 4)["active"]);
  EXPECT_TRUE(Slot(boom, 4)["kinematic"]);
  EXPECT_EQ(Slot(boom, 4)["sprite"], -1);
  EXPECT_EQ(SoundAt(boom, 2, 16.2, 16.3), 1);

  // Five launches: the slot counter is round, full points spent, one card
  // of each type spent.
  EXPECT_EQ(boom["contadorPersonajes"], 0);
  EXPECT_EQ(boom["spawnScore"], 0);
  EXPECT_EQ(boom["cantidadRestantePersonajes"], cartas - 5);
  EXPECT_EQ(boom["cartas"]["cantidadCartasPersonajes"][0], 3);
  for (int tipo = 1; tipo < 5; ++tipo) EXPECT_EQ(boom["cartas"]["cantidadCartasPersonajes"][tipo], 1) << tipo;
  EXPECT_EQ(SoundAt(boom, 1, 0, 17), 5);  // armed five times
}

// A release due while the drag still moves waits for its last move: the
// throw is the full pull's.
TEST_F(FlightRunTest, AReleaseWaitsForTheDragsLastMove) {
  SimEventsResult events = ParseEvents("3 pick 0\n3.1 drag -3 0 30\n3.2 release\n", "wait.txt");
  ASSERT_TRUE(events.ok()) << events.error;
  auto sim = Open(1, events.events, 5);
  ASSERT_TRUE(sim);
  sim->RunUntil(3.55);
  EXPECT_TRUE(Slot(sim->Dump(), 0)["kinematic"]);  // still in the pouch
  sim->RunUntil(3.7);
  json thrown = sim->Dump();
  ASSERT_FALSE(Slot(thrown, 0)["kinematic"]);
  EXPECT_NEAR(thrown["honda"]["force"].get<double>(), 5 + 18 * 9 / 12.25, 1e-3);
  EXPECT_EQ(thrown["contadorPersonajes"], 1);
}

TEST_F(FlightRunTest, TheSameEventsGiveTheSameDump) {
  std::string first;
  {
    auto sim = OpenFive();
    ASSERT_TRUE(sim);
    sim->Run();
    first = sim->Dump().dump();
    // The same player files: what the tutorial stored in the first run
    // would keep its hints from the second.
    for (const char* key : Tutorial::Keys()) Settings::DeleteKey(key);
  }
  auto again = OpenFive();
  ASSERT_TRUE(again);
  again->Run();
  EXPECT_EQ(again->Dump().dump(), first);
}

}  // namespace
