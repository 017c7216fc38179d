// The menu's authored assets: the runtime configuration applied when the
// menu is made, and the refusals of broken level select and configuration
// files, each naming the file and the field.
#include <gtest/gtest.h>

#include <functional>

#include "case_name.h"
#include "menu/configuracion_so.h"
#include "menu/menu_content.h"
#include "menu_fixture.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace {

struct BrokenCase {
  const char* name;
  const char* file;
  std::function<void(nlohmann::json&)> edit;
  const char* message;  // what the refusal must hold
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenMenuContent : public MenuTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenMenuContent, IsRefusedNamingTheFileAndTheField) {
  EditJson(GetParam().file, GetParam().edit);
  GameResult loaded = LoadGame(Content());
  ASSERT_FALSE(loaded.ok());
  EXPECT_NE(loaded.error.find(GetParam().message), std::string::npos) << loaded.error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenMenuContent,
    ::testing::Values(
        BrokenCase{"FiveButtonSprites", "level_select.json", [](auto& j) { j["spritesBotones"].erase(5); },
                   "level_select.json: spritesBotones: needs 6 sprites"},
        BrokenCase{"UnknownSprite", "level_select.json",
                   [](auto& j) { j["botonesMenuNiveles"][1]["spriteUIEnemigo"] = "nada"; },
                   "level_select.json: botonesMenuNiveles[1].spriteUIEnemigo: no sprite named \"nada\""},
        BrokenCase{"ThreeMaps", "level_select.json", [](auto& j) { j["cantidadMapas"] = 3; },
                   "level_select.json: cantidadMapas: 3 is outside 1 to 2"},
        BrokenCase{"FewerMapsThanCounted", "level_select.json", [](auto& j) { j["botonesMenuNiveles"].erase(1); },
                   "level_select.json: botonesMenuNiveles: needs at least 2 maps"},
        BrokenCase{"AWrongNumber", "level_select.json", [](auto& j) { j["numeros"][4] = "6"; },
                   "level_select.json: numeros[4]: \"6\" must read 5"},
        BrokenCase{"UnknownTemplate", "level_select.json", [](auto& j) { j["prefaps"][1] = "BotonRaro"; }, "BotonRaro"},
        BrokenCase{"AMisspeltField", "level_select.json", [](auto& j) { j["cantidadMapa"] = 2; },
                   "level_select.json: cantidadMapa: unknown field"},
        BrokenCase{"SyncCountThree", "configuracion.json", [](auto& j) { j["SyncCount"] = 3; },
                   "configuracion.json: SyncCount: 3 is outside 0 to 2"},
        BrokenCase{"NoSteppingMode", "configuracion.json", [](auto& j) { j.erase("simulationMode2D"); },
                   "configuracion.json: simulationMode2D"},
        BrokenCase{"FrameRateZero", "configuracion.json", [](auto& j) { j["targetFrameRate"] = 0; },
                   "configuracion.json: targetFrameRate: 0 must be -1"}),
    PrintedName());

class ConfiguracionTest : public MenuTest {};

TEST_F(ConfiguracionTest, ANewAssetHoldsFiftyAndFifteenAndEveryMenuAppliesIt) {
  EditJson("configuracion.json", [](nlohmann::json& j) {
    j.erase("cantidadAnimacionesInicial");
    j.erase("cantidadSecuenciasInicial");
    j["simulationMode2D"] = 1;
    j["targetFrameRate"] = 45;
    j["SyncCount"] = 2;
  });
  Start(false);
  const ConfiguracionSo& c = game_->configuracionSo;
  EXPECT_EQ(c.cantidadAnimacionesInicial, 50);
  EXPECT_EQ(c.cantidadSecuenciasInicial, 15);
  EXPECT_EQ(c.simulationMode2D, SimulationMode::PerFrame);
  // Nothing applies it before the menu is made.
  Application::SetTargetFrameRate(20);
  Application::SetVSyncCount(0);
  Physics::SetSimulationMode(SimulationMode::Fixed);
  ASSERT_TRUE(RunUntilScene(kMenuSceneName));
  EXPECT_EQ(Application::TargetFrameRate(), 45);
  EXPECT_EQ(Application::VSyncCount(), 2);
  EXPECT_EQ(Physics::GetSimulationMode(), SimulationMode::PerFrame);
}

}  // namespace
