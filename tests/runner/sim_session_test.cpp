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

}  // namespace
