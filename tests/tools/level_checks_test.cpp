// The level tool's checks of shapes, support and likeness, the book read
// from several files, and the tool's view of the block catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "block_types.h"
#include "level_book.h"
#include "level_maker.h"
#include "likeness.h"
#include "outline.h"
#include "temp_folder.h"

namespace {

using levels::BuildLevels;
using levels::ParseLevelBook;

const std::string kMap = "map 1 profile=terreno_pasto rock=1 dunes=terreno_arena\n";

levels::Layout BuildOne(const std::string& pieces) {
  return BuildLevels(ParseLevelBook(kMap + "level 1\n" + pieces + "  candy x=2 h=5\n", "book.txt"), false).at(0);
}

// Outlines by the colliders' shapes: boxes that share an edge do not
// overlap, a wedge's empty half leaves room that its box would take, and a
// ball is round.
struct OverlapCase {
  const char* name;
  levels::Outline a, b;
  float depth;
};

class OutlineOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OutlineOverlap, IsTheLeastPushThatPartsThem) {
  EXPECT_NEAR(levels::Overlap(GetParam().a, GetParam().b), GetParam().depth, 1e-4f);
  EXPECT_NEAR(levels::Overlap(GetParam().b, GetParam().a), GetParam().depth, 1e-4f);
}

const std::vector<Vec2> kWedge{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}};

INSTANTIATE_TEST_SUITE_P(
    Shapes, OutlineOverlap,
    ::testing::Values(OverlapCase{"boxes_side_by_side", levels::BoxOutline({0, 0}, {1, 1}, 0),
                                  levels::BoxOutline({1, 0}, {1, 1}, 0), 0},
                      OverlapCase{"boxes_into_each_other", levels::BoxOutline({0, 0}, {1, 1}, 0),
                                  levels::BoxOutline({0.8f, 0.1f}, {1, 1}, 0), 0.2f},
                      OverlapCase{"plank_upright_over_cube", levels::BoxOutline({0, 0}, {3, 0.4f}, 90),
                                  levels::BoxOutline({0, 1.9f}, {1, 1}, 0), 0.1f},
                      // The cube sits in the empty upper left of the wedge's box.
                      OverlapCase{"cube_above_the_slope", levels::PolygonOutline({0, 0}, kWedge, 0),
                                  levels::BoxOutline({-0.45f, 0.45f}, {0.5f, 0.5f}, 0), 0},
                      OverlapCase{"cube_into_the_slope", levels::PolygonOutline({0, 0}, kWedge, 0),
                                  levels::BoxOutline({0.1f, 0.1f}, {0.5f, 0.5f}, 0), 0.25f * 1.41421356f},
                      // Diagonally off a box's corner, a ball clears it where its box would not.
                      OverlapCase{"ball_by_a_corner", levels::CircleOutline({0.9f, 0.9f}, 0.5f),
                                  levels::BoxOutline({0, 0}, {1, 1}, 0), 0},
                      OverlapCase{"ball_on_a_box", levels::CircleOutline({0, 0.9f}, 0.5f),
                                  levels::BoxOutline({0, 0}, {1, 1}, 0), 0.1f},
                      OverlapCase{"balls", levels::CircleOutline({0, 0}, 0.5f), levels::CircleOutline({0.7f, 0}, 0.5f),
                                  0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

// A wedge turned a quarter is flat on top, pointed below: what rests on it
// and what it rests on follow its turn.
TEST(Outline, AWedgesSurfacesFollowItsTurn) {
  const levels::Surface flatBottom = levels::Bottom(levels::PolygonOutline({0, 0}, kWedge, 0));
  EXPECT_TRUE(flatBottom.Flat());
  EXPECT_FLOAT_EQ(flatBottom.y, -0.5f);
  EXPECT_FALSE(levels::Top(levels::PolygonOutline({0, 0}, kWedge, 0)).Flat());
  const levels::Outline turned = levels::PolygonOutline({0, 0}, kWedge, 90);
  EXPECT_TRUE(levels::Top(turned).Flat());
  const levels::Surface point = levels::Bottom(turned);
  EXPECT_FALSE(point.Flat());
  EXPECT_FLOAT_EQ(point.x0, 0.5f);
}

// Locked blocks with nothing under them hang on chains; locked blocks that
// stand on the ground or on other blocks are only bolted.
TEST(Support, LockedBlocksInTheAirHang) {
  const levels::Layout l = BuildOne(
      "  tower x=14 lock=1\n"
      "  float x=22 h=5 mat=stone top=m\n"
      "  block x=8 h=3 type=stone-ball\n");
  int hanging = 0, locked = 0;
  for (const levels::Block& b : l.blocks) {
    locked += b.locked ? 1 : 0;
    hanging += b.hanging ? 1 : 0;
    if (b.hanging) {
      EXPECT_TRUE(b.locked);
    }
  }
  EXPECT_EQ(locked, 5);
  EXPECT_EQ(hanging, 2) << "the floating plank and the ball";
  ASSERT_EQ(l.enemies.size(), 1u);
}

// The likeness of two levels: one layout moved along is still one layout;
// the same shapes in other materials are half alike; unlike levels share
// little.
TEST(Likeness, SeesThroughAShiftButNotThroughAChangeOfShape) {
  const std::string castle = "  tower x=16 bays=2 floors=2 mat=wood in=s,m,-,s\n  pyramid x=24 rows=3 top=m\n";
  const levels::Layout a = BuildOne(castle);
  const levels::Layout moved = BuildOne(
      "  tower x=17.5 bays=2 floors=2 mat=wood in=s,m,-,s\n  pyramid x=25.5 rows=3 top=m\n");
  const levels::Layout other = BuildOne(
      "  tower x=16 bays=2 floors=2 mat=stone roof=stone in=s,m,-,s\n  pyramid x=24 rows=3 mat=ice top=m\n");
  const levels::Layout unlike = BuildOne("  shelter x=12 in=m\n  float x=22 h=6 shape=long top=s,l\n");
  EXPECT_DOUBLE_EQ(levels::Likeness(a, a), 1);
  EXPECT_DOUBLE_EQ(levels::Likeness(a, moved), 1);
  const double materials = levels::Likeness(a, other);
  EXPECT_GT(materials, 0.5);
  EXPECT_LT(materials, 0.7) << "planks and cubes at half, the enemies whole";
  EXPECT_LT(levels::Likeness(a, unlike), 0.2);

  const std::vector<levels::Layout> all{unlike, a, other, moved};
  const levels::AlikePair closest = levels::MostAlike(all);
  EXPECT_EQ(closest.first, 1u);
  EXPECT_EQ(closest.second, 3u);
  EXPECT_DOUBLE_EQ(closest.likeness, 1);
}

// One file per map: the header includes them; a problem in a map's file is
// named by that file and its line.
TEST(LevelBook, ReadsTheMapsFromTheFilesItIncludes) {
  TempFolder dir;
  std::ofstream(dir / "levels.txt") << "# the header\ninclude one.txt\ninclude two.txt\n";
  std::ofstream(dir / "one.txt") << kMap << "level 1\n  tower x=20 in=s\n  candy x=10 h=5\n";
  std::ofstream(dir / "two.txt") << "map 2 profile=terreno_nevado\nlevel 2\n  pyramid x=20 top=m\n  candy x=10 h=5\n";
  const levels::LevelBook book = levels::ReadLevelBook(dir / "levels.txt");
  ASSERT_EQ(book.levels.size(), 2u);
  EXPECT_EQ(book.levels[1].map, 2);
  EXPECT_EQ(book.levels[1].numberInMap, 1);
  EXPECT_EQ(BuildLevels(book).size(), 2u);

  std::ofstream(dir / "two.txt", std::ios::trunc) << "map 2 profile=terreno_nevado\nlevel 2\n  pyramid x=20 rows=9\n";
  try {
    BuildLevels(levels::ReadLevelBook(dir / "levels.txt"));
    FAIL() << "a pyramid of nine rows was built";
  } catch (const levels::BookError& e) {
    EXPECT_NE(std::string(e.what()).find(dir / "two.txt" + ":3: level 2: pyramid: rows"), std::string::npos)
        << e.what();
  }
  std::ofstream(dir / "levels.txt", std::ios::trunc) << "include one.txt\ninclude three.txt\n";
  try {
    levels::ReadLevelBook(dir / "levels.txt");
    FAIL() << "a missing file was read";
  } catch (const levels::BookError& e) {
    EXPECT_NE(std::string(e.what()).find(dir / "levels.txt" + ":2: " + dir / "three.txt" + ": cannot be read"),
              std::string::npos)
        << e.what();
  }
}

// The tool's block types are the content's; a catalogue that gives one
// another size is refused by name and index.
TEST(BlockTypes, AgreeWithTheContentsCatalogue) {
  const std::string real = std::string(TIRACHINAS_CONTENT_DIR) + "/object_polling.json";
  EXPECT_EQ(levels::CheckCatalogue(real), "");
  std::ifstream in(real);
  nlohmann::json j = nlohmann::json::parse(in);
  j["contenedorTipoBloques"][9]["boxColiderSize"] = {1.6, 0.4};
  TempFolder dir;
  std::ofstream(dir / "object_polling.json") << j.dump();
  EXPECT_EQ(levels::CheckCatalogue(dir / "object_polling.json"),
            dir / "object_polling.json" + ": contenedorTipoBloques[9] (wood-short): boxColiderSize is not 1.5 x 0.4");
  j["contenedorTipoBloques"][3]["circleColider"] = false;
  j["contenedorTipoBloques"][3]["boxColider"] = true;
  std::ofstream(dir / "object_polling.json", std::ios::trunc) << j.dump();
  EXPECT_NE(levels::CheckCatalogue(dir / "object_polling.json").find("[3] (stone-ball): its colliders"),
            std::string::npos);
}

}  // namespace
