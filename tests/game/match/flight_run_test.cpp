// A match of five launches through the runner's events, as tirachinas-sim
// plays them: pick, pull, release and tap through the scripted pointer, one
// ability each, read back from the dump.
#include <string>

#include "match_fixture.h"

namespace {

// Launch k (type k) is picked at 3 + 2k s, pulled back and released, and
// tapped 0.4 s after the release.
const char* const kFiveLaunches =
    "3.0 pick 0\n3.1 drag -3 -1\n3.5 release\n3.9 tap\n"
    "5.0 pick 1\n5.1 drag -3 -1.2\n5.5 release\n5.9 tap\n"
    "7.0 pick 2\n7.1 drag -3 -1.4\n7.5 release\n7.9 tap\n"
    "9.0 pick 3\n9.1 drag -3 -0.8\n9.5 release\n9.9 tap\n"
    "11.0 pick 4\n11.1 drag -3 -1\n11.5 release\n12.2 tap\n";

using json = nlohmann::ordered_json;

class FlightRunTest : public MatchTest {
 protected:
  std::unique_ptr<MatchSim> OpenFive() {
    SimEventsResult events = ParseEvents(kFiveLaunches, "five.txt");
    EXPECT_TRUE(events.ok()) << events.error;
    auto sim = Open(1, events.events, 14);
    // A player who may pick every type the five launches use, two cards of
    // each, set before the first frame deals the deck.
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
  EXPECT_TRUE(aim["honda"]["isPickable"]);
  // The pouch at the anchor plus (-3, -1), within the radius.
  EXPECT_NEAR(aim["honda"]["pouch"]["x"].get<double>(), aim["honda"]["anchor"]["x"].get<double>() - 3, 1e-4);
  EXPECT_NEAR(aim["honda"]["pouch"]["y"].get<double>(), aim["honda"]["anchor"]["y"].get<double>() - 1, 1e-4);
  EXPECT_GT(aim["honda"]["force"].get<double>(), 19);
  EXPECT_EQ(Slot(aim, 0)["sprite"], 0);

  // The path after the release: forward all the way, up and then down.
  std::vector<json> path;
  for (double t : {3.6, 3.75, 3.88}) {
    sim->RunUntil(t);
    path.push_back(Slot(sim->Dump(), 0));
  }
  EXPECT_FALSE(path[0]["kinematic"]);
  EXPECT_LT(path[0]["x"].get<double>(), path[1]["x"].get<double>());
  EXPECT_LT(path[1]["x"].get<double>(), path[2]["x"].get<double>());
  EXPECT_GT(path[0]["vy"].get<double>(), 0);
  EXPECT_TRUE(path[1]["activableHabilidad"]);
  EXPECT_EQ(path[1]["sprite"], 2);

  // Boost: the horizontal speed times 1.6 (no contact in the air).
  sim->RunUntil(4);
  json boost = sim->Dump();
  EXPECT_NEAR(Slot(boost, 0)["vx"].get<double>(), 1.6 * path[2]["vx"].get<double>(), 1e-3);
  EXPECT_FALSE(Slot(boost, 0)["activableHabilidad"]);
  EXPECT_EQ(SoundAt(boost, 18, 3.9, 4), 1);

  // Split: one fragment out, behind and below the character.
  sim->RunUntil(5.88);
  json before = Slot(sim->Dump(), 1);
  sim->RunUntil(5.95);
  json split = sim->Dump();
  ASSERT_EQ(ActiveCount(split["effects"]["fragments"]), 1);
  for (const json& f : split["effects"]["fragments"]) {
    if (!f["active"]) continue;
    EXPECT_LT(f["y"].get<double>(), before["y"].get<double>());
    EXPECT_LT(f["x"].get<double>(), before["x"].get<double>() + 1);
  }
  EXPECT_EQ(SoundAt(split, 19, 5.9, 6), 1);

  // Scatter: the fan of three, and the character retired.
  sim->RunUntil(7.95);
  json scatter = sim->Dump();
  EXPECT_EQ(ActiveCount(scatter["effects"]["scatter"]), 3);
  EXPECT_FALSE(Slot(scatter, 2)["active"]);
  EXPECT_EQ(SoundAt(scatter, 20, 7.9, 8), 1);

  // Spin: kinematic through everything, retired after its one turn.
  sim->RunUntil(9.95);
  json spin = sim->Dump();
  EXPECT_TRUE(Slot(spin, 3)["kinematic"]);
  EXPECT_FALSE(Slot(spin, 3)["habilidadUsada"]);
  sim->RunUntil(11);
  EXPECT_FALSE(Slot(sim->Dump(), 3)["active"]);

  // Explosion: stopped, showing its blast frames, still there.
  sim->RunUntil(12.3);
  json boom = sim->Dump();
  EXPECT_TRUE(Slot(boom, 4)["active"]);
  EXPECT_TRUE(Slot(boom, 4)["kinematic"]);
  EXPECT_EQ(Slot(boom, 4)["sprite"], -1);
  EXPECT_EQ(SoundAt(boom, 2, 12.2, 12.3), 1);

  // Five launches: the slot counter is round, full points spent.
  EXPECT_EQ(boom["contadorPersonajes"], 0);
  EXPECT_EQ(boom["spawnScore"], 0);
  EXPECT_EQ(boom["cantidadRestantePersonajes"], cartas - 5);
  EXPECT_EQ(SoundAt(boom, 1, 0, 13), 5);  // armed five times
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
  }
  auto again = OpenFive();
  ASSERT_TRUE(again);
  again->Run();
  EXPECT_EQ(again->Dump().dump(), first);
}

}  // namespace
