// Every screen of the game left again, walked through the runner as a
// player goes: each window of the menu opened by a press and closed by the
// back key, the question before quitting, the level grid, the match's pause,
// the loss screen and the win screen; each left by the back key, the way a
// phone's back control goes. A screen the back key cannot leave is a dead
// end for a player without a pointer's way out.
#include <gtest/gtest.h>

#include <fstream>

#include "content_copy.h"
#include "runner/match_sim.h"
#include "temp_folder.h"

namespace {

using json = nlohmann::ordered_json;

class ScreenWalkTest : public ::testing::Test {
 protected:
  ScreenWalkTest() { CopyAuthoredContent(folder_.FsPath() / "content", true); }

  // "dump NAME" in the events stands for a dump file of the walk's folder.
  std::string Run(std::string events, double seconds) {
    for (std::size_t at = events.find("dump "); at != std::string::npos; at = events.find("dump ", at + 1))
      events.insert(at + 5, (folder_.FsPath() / "").string());
    SimOptions o;
    o.scene = "menu";
    o.contentDir = folder_ / "content";
    o.dataDir = folder_ / "data";
    o.seconds = seconds;
    SimEventsResult parsed = ParseEvents(events, "walk.txt");
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    o.events = parsed.events;
    o.eventsSource = "walk.txt";
    std::string error;
    auto sim = MatchSim::Open(o, error);
    if (!sim) return error;
    sim->Run();
    return sim->EventError();
  }

  json Dump(const std::string& name) const {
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
};

TEST_F(ScreenWalkTest, EveryScreenIsLeftByTheBackKey) {
  // Level 1: four throws backwards lose it (the loss screen comes 13.25 s
  // after the last); two throws at the structure win it (the first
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
9     pick 0
9.1   drag -3.5 0
9.5   release
17    press Continue
20    dump ganaste.json
20.1  back
20.1  wait-scene Menu
2     dump ganaste_back.json
)";
  ASSERT_EQ(Run(walk, 75), "");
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
  for (const auto& [name, shown] : steps) EXPECT_EQ(Shown(Dump(std::string(name) + ".json")), shown) << name;
  EXPECT_EQ(Dump("ganaste.json")["outcome"]["stars"], 3) << "the win screen had paid before it was left";
}

}  // namespace
