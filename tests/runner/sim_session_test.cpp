// The runner's whole-game session: its verbs read from an events file, a
// run from the start scene through the menu into a match, and the dump of
// the menu and of the player's files.
#include <gtest/gtest.h>

#include <fstream>

#include <filesystem>

#include "content_copy.h"
#include "data/progress_file.h"
#include "runner/match_sim.h"
#include "temp_folder.h"

namespace {

using json = nlohmann::ordered_json;

TEST(SimSessionEvents, WaitsRestartTheClockAndTheNewVerbsTakeTheirWords) {
  SimEventsResult r = ParseEvents(
      "0 wait-scene Menu\n2 press Mapa1\n2.5 slide SliderMusica -20\n2.5 wait-scene Partida\n1 pick 0\n", "ev.txt");
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.events.size(), 5u);
  EXPECT_EQ(r.events[0].verb, "wait-scene");
  EXPECT_EQ(r.events[0].args, (std::vector<std::string>{"Menu"}));
  EXPECT_EQ(r.events[2].verb, "slide");
  EXPECT_EQ(r.events[2].args, (std::vector<std::string>{"SliderMusica", "-20"}));
  EXPECT_EQ(r.events[4].time, 1);

  const std::pair<const char*, const char*> refused[] = {
      {"1 wait-scene\n", "ev.txt:1: wait-scene needs its arguments: wait-scene NAME"},
      {"1 slide SliderMusica\n", "ev.txt:1: slide needs its arguments: slide NAME V"},
      {"1 slide SliderMusica loud\n", "ev.txt:1: slide takes the name of a slider and a value"},
      {"1 wait-scene Menu Partida\n", "ev.txt:1: unexpected \"Partida\""},
      {"3 press Mapa1\n1 wait-scene Menu\n", "ev.txt:2: 1 comes before the previous event's 3"},
  };
  for (const auto& [text, message] : refused) {
    SimEventsResult bad = ParseEvents(text, "ev.txt");
    EXPECT_EQ(bad.error.rfind(message, 0), 0u) << bad.error;
  }
  // Nothing after a wait is checked before the run: its clock is the run's.
  const SimRun run{3, 0, 3, 5, ""};
  EXPECT_EQ(
      CheckEvents(ParseEvents("0 wait-scene Partida\n100 restart\n100 next-level\n", "ev.txt").events, "ev.txt", run),
      "");
}

class SimSessionTest : public ::testing::Test {
 protected:
  SimSessionTest() { CopyAuthoredContent(folder_.FsPath() / "content", true); }

  // An events file of tests/data/menu.
  static std::string EventsFile(const std::string& name) {
    std::ifstream in(std::string(TIRACHINAS_TEST_DATA_DIR) + "/menu/" + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Runs the whole game with `events`; the run's error, "" when none.
  std::string Run(const std::string& events, double seconds) {
    SimOptions o;
    o.scene = "menu";
    o.contentDir = folder_ / "content";
    o.dataDir = folder_ / "data";
    o.seconds = seconds;
    SimEventsResult parsed = ParseEvents(events, "ev.txt");
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    o.events = parsed.events;
    o.eventsSource = "ev.txt";
    std::string error;
    sim_.reset();  // one runtime at a time
    sim_ = MatchSim::Open(o, error);
    EXPECT_TRUE(sim_) << error;
    if (!sim_) return error;
    sim_->Run();
    dump_ = sim_->Dump();
    return sim_->EventError();
  }

  // "dump NAME" in `events` made a dump file of the test's folder.
  std::string InFolder(std::string events) const {
    for (std::size_t at = events.find("dump "); at != std::string::npos; at = events.find("dump ", at + 1))
      events.insert(at + 5, (folder_.FsPath() / "").string());
    return events;
  }
  json DumpFile(const std::string& name) const {
    std::ifstream in(folder_.FsPath() / name);
    EXPECT_TRUE(in) << name << " was not written";
    return in ? json::parse(in) : json();
  }
  // What a dump shows: the menu's panels, or the match's.
  static std::string Shown(const json& d) {
    if (d["scene"] == "Menu") {
      std::string out = "Menu:";
      for (const json& p : d["menu"]["panels"]) out += " " + p.get<std::string>();
      return out;
    }
    std::string out = d["scene"].get<std::string>() + ":";
    for (const auto& [name, panel] : d["outcome"]["panels"].items())
      if (panel["shown"] == true && name != "Hud" && name != "HudScore") out += " " + name;
    return out;
  }

  TempFolder folder_;
  std::unique_ptr<MatchSim> sim_;
  json dump_;
};

TEST_F(SimSessionTest, FromTheStartThroughTheMenuIntoTheMatchOfTheLevelPressed) {
  EXPECT_EQ(Run("0 wait-scene Menu\n2 press Mapa1\n2.3 press 1\n2.3 wait-scene Partida\n", 8), "");
  EXPECT_EQ(dump_["scene"], "Partida");
  EXPECT_EQ(dump_["nivel"], 1);
  EXPECT_FALSE(dump_.contains("menu"));
  EXPECT_TRUE(dump_.contains("pools"));
  EXPECT_TRUE(dump_["files"]["progress"].is_null());
}

TEST_F(SimSessionTest, TheMenuDumpShowsPanelsLevelsSlidersAndTheFiles) {
  EXPECT_EQ(Run("0 wait-scene Menu\n2 press Mapa1\n2.3 press MusicaYSonido\n2.6 slide SliderMusica -20\n"
                "2.9 slide SliderSonidos -60\n",
                4),
            "");
  ASSERT_EQ(dump_["scene"], "Menu");
  const json& menu = dump_["menu"];
  EXPECT_EQ(menu["panels"], json::parse(R"(["PanelNiveles", "PanelAjustes"])"));
  EXPECT_EQ(menu["balances"], json::parse(R"({"coins": "0", "diamantes": "0"})"));
  EXPECT_EQ(menu["totals"]["stars"], "0/252");
  EXPECT_EQ(menu["maps"][1]["open"], false);
  EXPECT_EQ(menu["levels"][0], json::parse(R"({"name": "BotonNivel1", "open": true, "stars": 0})"));
  EXPECT_EQ(menu["levels"][1], json::parse(R"({"name": "BotonNivel2", "open": false, "stars": null})"));
  EXPECT_EQ(menu["sliders"], json::parse(R"({"SliderMusica": -20.0, "SliderSonidos": -60.0})"));
  EXPECT_EQ(dump_["files"]["settings"], json::parse(R"({"Musica": -20.0, "Sonidos": -60.0})"));
  EXPECT_TRUE(dump_["files"]["levels"].is_null());
}

TEST_F(SimSessionTest, EventsThatCannotRunStopTheRunNamingTheirLine) {
  EXPECT_EQ(Run("0 wait-scene Menu\n1 restart\n", 3), "ev.txt:2: restart: no match is shown");
  EXPECT_EQ(Run("0 wait-scene Partida\n", 2),
            "ev.txt:1: wait-scene Partida: the run ended (--seconds 2) before it could run");
  EXPECT_EQ(Run("0 wait-scene Menu\n2 slide SliderMusica -20\n", 3),
            "ev.txt:2: slide SliderMusica -20: \"SliderMusica\" is not shown");
  EXPECT_EQ(Run("0 wait-scene Menu\n2 press MusicaYSonido\n2.3 slide SliderMusica 5\n", 3),
            "ev.txt:3: slide SliderMusica 5: 5 is outside the slider's range, -60 to 0");
}

TEST_F(SimSessionTest, ASessionFromNoFilesIsRememberedByTheNextRun) {
  ASSERT_EQ(Run(EventsFile("session_first_run.txt"), 85), "");
  ASSERT_EQ(dump_["scene"], "Menu");
  const json files = dump_["files"];
  // Level 1 won with three stars and level 2 opened; 6 coins for the win,
  // 11 x 50 for the videos, less 500 for the upgrade; the card refused.
  std::vector<bool> unlocked(files["levels"]["nivelesDesbloqueado"].size(), false);
  ASSERT_GT(unlocked.size(), 2u);
  unlocked[1] = true;
  EXPECT_EQ(files["levels"]["nivelesDesbloqueado"], json(unlocked));
  EXPECT_GE(files["levels"]["score"][0].get<int>(), 50000);
  EXPECT_EQ(files["progress"]["coins"], 56);
  EXPECT_EQ(files["progress"]["nivelHonda"], 2);
  EXPECT_EQ(files["progress"]["cantidadCartas"], json(std::vector<int>(15, 0)));
  EXPECT_EQ(files["settings"]["Musica"], -20.0);
  const json& menu = dump_["menu"];
  EXPECT_EQ(menu["balances"]["coins"], "56");
  EXPECT_EQ(menu["panels"], json::array({"PanelMapas"}));
  EXPECT_EQ(menu["totals"]["stars"], "3/252");
  EXPECT_EQ(menu["maps"][0]["stars"], "3/126");
  EXPECT_EQ(menu["levels"][0], json::parse(R"({"name": "BotonNivel1", "open": true, "stars": 3})"));
  EXPECT_EQ(menu["levels"][1], json::parse(R"({"name": "BotonNivel2", "open": true, "stars": 0})"));
  EXPECT_EQ(menu["levels"][2]["open"], false);

  // The next run starts from the files alone.
  ASSERT_EQ(Run(EventsFile("session_second_run.txt") + "2 press Mapa1\n", 3), "");
  EXPECT_EQ(dump_["files"], files);
  EXPECT_EQ(dump_["menu"]["balances"]["coins"], "56");
  EXPECT_EQ(dump_["menu"]["totals"]["stars"], "3/252");
  EXPECT_EQ(dump_["menu"]["levels"][0]["stars"], 3);
  EXPECT_EQ(dump_["menu"]["levels"][1]["open"], true);
  EXPECT_EQ(dump_["menu"]["sliders"]["SliderMusica"], -20.0);
  SceneObject* bar = SceneManager::ActiveScene().Find("UpgradeSlingshotCoins");
  ASSERT_NE(bar, nullptr);
}

// The card shop's first type opens at player level 3, which a first
// session does not reach: that player's files are written beforehand.
TEST_F(SimSessionTest, ACardBoughtIsRememberedByTheNextRun) {
  DatosManager player;
  player.nivel = 3;
  player.coins = 100;
  std::filesystem::create_directories(folder_.FsPath() / "data");
  ASSERT_TRUE(ProgressFile::Save((folder_.FsPath() / "data" / "12122222.json").string(), player).Ok());

  ASSERT_EQ(Run(EventsFile("card_purchase.txt"), 4), "");
  const json files = dump_["files"];
  EXPECT_EQ(files["progress"]["cantidadCartas"][1], 1);
  EXPECT_EQ(files["progress"]["coins"], 100 - 80);
  EXPECT_EQ(dump_["menu"]["balances"]["coins"], "20");

  ASSERT_EQ(Run(EventsFile("session_second_run.txt"), 3), "");
  EXPECT_EQ(dump_["files"]["progress"], files["progress"]);
}

// Every screen of the game left again as a player goes: each window of the
// menu opened by a press and closed by the back key, the question before
// quitting, the level grid, the match's pause, the loss screen and the win
// screen, each left by the back key, the way a phone's back control goes. A
// screen the back key cannot leave is a dead end for a player without a
// pointer's way out.
TEST_F(SimSessionTest, EveryScreenIsLeftByTheBackKey) {
  // Level 1: four throws backwards lose it (the loss screen comes 13.25 s
  // after the last); a throw at the structure wins it (the first
  // session's).
  const char* walk = R"(0 wait-scene Menu
2     press MusicaYSonido
2.3   dump ajustes.json
2.4   back
2.7   dump ajustes_back.json
3     press BotonMejoras
3.3   dump mejoras.json
3.4   back
3.7   dump mejoras_back.json
4     press BotonCartas
4.3   dump cartas.json
4.4   back
4.7   dump cartas_back.json
5     press BotonSkins
5.3   dump skins.json
5.4   back
5.7   dump skins_back.json
6     back
6.3   dump salir.json
6.4   back
6.7   dump salir_back.json
7     press Mapa1
7.3   dump niveles.json
7.4   back
7.7   dump niveles_back.json
8     press Mapa1
8.3   press 1
8.3   wait-scene Partida
2     back
2.3   dump pausa.json
2.4   back
2.7   dump pausa_back.json
3     pick 0
3.1   drag 3 -1
3.5   release
6     pick 0
6.1   drag 3 -1
6.5   release
9     pick 0
9.1   drag 3 -1
9.5   release
12    pick 0
12.1  drag 3 -1
12.5  release
26    dump perdiste.json
26.1  back
26.1  wait-scene Menu
2     dump perdiste_back.json
2.1   press Mapa1
2.4   press 1
2.4   wait-scene Partida
3     pick 0
3.1   drag -2.5 -1
3.5   release
17    press Continue
20    dump ganaste.json
20.1  back
20.1  wait-scene Menu
2     dump ganaste_back.json
)";
  ASSERT_EQ(Run(InFolder(walk), 75), "");
  const std::pair<const char*, const char*> steps[] = {
      {"ajustes", "Menu: PanelMapas PanelAjustes"},
      {"ajustes_back", "Menu: PanelMapas"},
      {"mejoras", "Menu: PanelMapas PanelMejoras"},
      {"mejoras_back", "Menu: PanelMapas"},
      {"cartas", "Menu: PanelMapas PanelCartas"},
      {"cartas_back", "Menu: PanelMapas"},
      {"skins", "Menu: PanelMapas PanelSkins"},
      {"skins_back", "Menu: PanelMapas"},
      {"salir", "Menu: PanelMapas PreguntaSalir"},
      {"salir_back", "Menu: PanelMapas"},
      {"niveles", "Menu: PanelNiveles"},
      {"niveles_back", "Menu: PanelMapas"},
      {"pausa", "Partida: Pause"},
      {"pausa_back", "Partida:"},
      {"perdiste", "Partida: Perdiste"},
      {"perdiste_back", "Menu: PanelMapas"},
      {"ganaste", "Partida: Estrellas HudScoreMenuGanaste CoinsRectCoins"},
      {"ganaste_back", "Menu: PanelMapas"},
  };
  for (const auto& [name, shown] : steps) EXPECT_EQ(Shown(DumpFile(std::string(name) + ".json")), shown) << name;
  EXPECT_EQ(DumpFile("ganaste.json")["outcome"]["stars"], 3) << "the win screen had paid before it was left";
}

}  // namespace
