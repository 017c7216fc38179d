// The sounds of the rules' table, each heard at its moment and by its name:
// four matches on the test levels through the runner (a win, a loss with a
// pause, the five abilities, a spin through a tank), read back from the dump's sound log. A row
// names the moment, the list and number it plays, the clip that number must
// be, and, where the script fixes it, when it must sound.
#include <string>
#include <vector>

#include "runner/sim_match_fixture.h"

namespace {

using json = nlohmann::ordered_json;

enum Match { kWin, kLoss, kAbilities, kSpin };

// Level 1's scripted kills (tests/data/match/shots), then the win screen.
const char* const kWinScript =
    "3 pick 0\n3.1 drag -3 -1\n3.5 release\n"
    "7 pick 0\n7.1 drag -3.2 -0.9\n7.5 release\n"
    "14 press Continue\n";
// A pause and its resume by the back key, then four throws backwards that
// hit nothing: each character is retired untouched and the level is lost.
const char* const kLossScript =
    "2 back\n2.5 back\n"
    "3 pick 0\n3.1 drag 3 -1\n3.5 release\n"
    "6 pick 0\n6.1 drag 3 -1\n6.5 release\n"
    "9 pick 0\n9.1 drag 3 -1\n9.5 release\n"
    "12 pick 0\n12.1 drag 3 -1\n12.5 release\n";
// Types 0 to 4, each tapped in flight (type 3 is on the card bar's second
// page: its pick turns the page).
const char* const kAbilitiesScript =
    "3.0 pick 0\n3.1 drag -3 -1\n3.5 release\n3.9 tap\n"
    "6.0 pick 1\n6.1 drag -3 -1.2\n6.5 release\n6.9 tap\n"
    "9.0 pick 2\n9.1 drag -3 -1.4\n9.5 release\n9.9 tap\n"
    "12.0 pick 3\n12.1 drag -3 -0.8\n12.5 release\n12.9 tap\n"
    "15.0 pick 4\n15.1 drag -3 -1\n15.5 release\n16.2 tap\n";

// Level 3's scripted spin (tests/data/match/shots) cuts through the
// structure, the enemy and the tank; no other sound 2 can come from it.
const char* const kSpinScript = "3 pick 3\n3.1 drag -3 -1\n3.5 release\n4.65 tap\n";

class SoundTableTest : public MatchTest {
 protected:
  json Play(Match run) {
    const char* const scripts[] = {kWinScript, kLossScript, kAbilitiesScript, kSpinScript};
    SimEventsResult events = ParseEvents(scripts[run], "sounds.txt");
    EXPECT_TRUE(events.ok()) << events.error;
    auto sim = Open(run >= kAbilities ? 3 : 1, events.events, run == kLoss ? 27 : 17.5);
    if (!sim) return json();
    if (run >= kAbilities) {
      // A player whose level opens every type, two cards of each.
      DatosManager& player = sim->Game().datosSO.datosManager;
      player.nivel = 15;
      for (int tipo = 1; tipo < 5; ++tipo) player.cantidadCartas[static_cast<std::size_t>(tipo)] = 2;
    }
    sim->Run();
    EXPECT_EQ(sim->EventError(), "");
    return sim->Dump();
  }
};

TEST_F(SoundTableTest, EverySoundOfTheRulesPlaysAtItsMomentByItsName) {
  struct Row {
    const char* moment;
    Match run;
    const char* list;
    int number;
    const char* clip;
    double at;  // when it must sound (within two frames after), or -1
  };
  const Row rows[] = {
      {"a card chosen in the deck", kWin, "AudioEfectosPersonajes", 0, "personaje_0_elegido", 3},
      {"the pouch drawn into the elastic's zone", kWin, "AudioEfectos", 0, "efecto_00_elastico", -1},
      {"0.15 s after a launch", kWin, "AudioEfectos", 1, "efecto_01_lanzamiento", 3.5 + 0.15},
      {"an enemy dies", kWin, "AudioEfectos", 12, "efecto_12_enemigo_muere", -1},
      {"a candy taken", kWin, "AudioEfectos", 22, "efecto_22_caramelo", -1},
      {"the win screen's continue", kWin, "AudiosUI", 1, "ui_1_boton", 14},
      {"the win screen starts its stars and coins", kWin, "AudiosUI", 3, "ui_3_ganaste", -1},
      {"a coin counted into the balance", kWin, "AudiosUI", 5, "ui_5_moneda", -1},
      {"the pause", kLoss, "AudiosUI", 1, "ui_1_boton", 2},
      {"the resume", kLoss, "AudiosUI", 1, "ui_1_boton", 2.5},
      {"a character retired 12.15 s after its launch", kLoss, "AudioEfectos", 3, "efecto_03_retiro", 3.5 + 12.15},
      {"a character into water fast", kLoss, "AudioEfectos", 4, "efecto_04_agua", -1},
      {"the loss screen, 13.25 s after the last launch", kLoss, "AudiosUI", 4, "ui_4_perdiste", 12.5 + 13.25},
      {"the deck turns to its next cards", kAbilities, "AudiosUI", 0, "ui_0_cartas_siguientes", 12},
      {"the boost fired", kAbilities, "AudioEfectos", 18, "efecto_18_habilidad_impulso", 3.9},
      {"the split fired", kAbilities, "AudioEfectos", 19, "efecto_19_habilidad_division", 6.9},
      {"the scatter fired", kAbilities, "AudioEfectos", 20, "efecto_20_habilidad_dispersion", 9.9},
      {"the spin fired", kAbilities, "AudioEfectos", 21, "efecto_21_habilidad_giro", 12.9},
      {"the explosion fired", kAbilities, "AudioEfectos", 2, "efecto_02_explosion", -1},
      {"an explosive tank explodes", kSpin, "AudioEfectos", 2, "efecto_02_explosion", -1},
  };
  json dumps[4];
  for (Match run : {kWin, kLoss, kAbilities, kSpin}) dumps[run] = Play(run);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.moment);
    std::vector<double> times;
    for (const json& s : dumps[row.run]["sounds"]) {
      if (s["list"] != row.list || s["number"] != row.number) continue;
      EXPECT_EQ(s["clip"], row.clip) << "at " << s["time"];
      times.push_back(s["time"].get<double>());
    }
    if (times.empty()) {
      ADD_FAILURE() << "never heard";
      continue;
    }
    if (row.at < 0) continue;
    bool onTime = false;
    for (double t : times) onTime = onTime || (t >= row.at - 1e-6 && t <= row.at + 2 * kFrame + 1e-6);
    EXPECT_TRUE(onTime) << "not heard within two frames after " << row.at << "; first at " << times[0];
  }
  // One coin sound for each coin the win screen paid.
  int coins = 0;
  for (const json& s : dumps[kWin]["sounds"]) coins += s["list"] == "AudiosUI" && s["number"] == 5;
  EXPECT_EQ(coins, dumps[kWin]["outcome"]["coins"]);
  EXPECT_GT(coins, 0);
}

}  // namespace
