// The at-rest check, on a level written by the tool: as built it stands
// still; with an enemy or a tank lifted into the air, what the fall does is
// caught and named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "level_book.h"
#include "level_json.h"
#include "level_maker.h"
#include "rest_check.h"
#include "staged_content.h"

namespace {

class RestCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto built = levels::BuildLevels(levels::ParseLevelBook(
        "map 1 profile=terreno_pasto\nlevel 1\n  tower x=20 floors=2 in=s,m top=l\n  tank x=15\n  candy x=10 h=5\n",
        "book.txt"));
    level = nlohmann::json::parse(levels::LevelFileText(built[0]));
    tools::WriteCandyTotal(stage.Content() + "/contenedor_datos.json", 1);
  }

  std::string Check() {
    std::ofstream(stage.Content() + "/levels/" + levels::LevelFileName(1), std::ios::trunc) << level.dump(1);
    return levels::CheckAtRest(stage.Content(), 1, stage.Scratch());
  }

  tools::StagedContent stage{TIRACHINAS_CONTENT_DIR, false};
  nlohmann::json level;
};

TEST_F(RestCheck, ALevelAsBuiltStandsStill) { EXPECT_EQ(Check(), ""); }

// Enemy 0 stands in the tower's first floor; the tank on the ground.
TEST_F(RestCheck, AnEnemyPlacedInTheAirIsCaught) {
  auto& y = level["posicionesEnemigos"][0]["posicionesEnemigos"][1];
  y = y.get<float>() + 1.2f;
  EXPECT_EQ(Check(), "an enemy died");
}

TEST_F(RestCheck, ATankThatDropsGoesOff) {
  auto& y = level["posicionesTanques"][0]["posicionesTanques"][1];
  y = y.get<float>() + 0.5f;
  EXPECT_EQ(Check(), "tank 0 went off");
}

}  // namespace
