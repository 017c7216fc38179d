// The at-rest check, on levels written by the tool: one as built stands
// still; the same level with an enemy lifted into the air, or a block
// tipped, is caught and named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "level_json.h"
#include "level_maker.h"
#include "level_spec.h"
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

TEST_F(RestCheck, AnEnemyPlacedInTheAirIsCaught) {
  level["posicionesEnemigos"][2]["posicionesEnemigos"][1] = level["posicionesEnemigos"][2]["posicionesEnemigos"][1].get<float>() + 1.5f;
  const std::string problem = Check();
  EXPECT_TRUE(problem == "an enemy died" || problem.starts_with("enemy 2 moved")) << problem;
}

TEST_F(RestCheck, ATippedPostIsCaught) {
  level["posicionesBloques"][0]["rotacionesObjectosZ"] = 80;
  EXPECT_NE(Check(), "");
}

}  // namespace
