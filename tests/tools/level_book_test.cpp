// The level book and the level tool's checks: what a designer gets wrong is
// refused with the line, the level and the problem; what it builds keeps
// every object clear of the others and the ground whole.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ground.h"
#include "level_book.h"
#include "level_maker.h"
#include "level_view.h"

namespace {

using levels::BookError;
using levels::BuildLevels;
using levels::ParseLevelBook;

const std::string kMap = "map 1 profile=terreno_pasto rock=1 dunes=terreno_arena\n";

// The message of the error that building `text` gives, or "" if it builds.
std::string BuildError(const std::string& text) {
  try {
    BuildLevels(ParseLevelBook(text, "book.txt"));
  } catch (const BookError& e) {
    return e.what();
  }
  return "";
}

struct Refusal {
  const char* name;
  std::string book;
  std::string message;  // part of the error
};

class LevelBookRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(LevelBookRefusals, NameTheLineTheLevelAndTheProblem) {
  const std::string error = BuildError(GetParam().book);
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Book, LevelBookRefusals,
    ::testing::Values(
        Refusal{"unknown_key", kMap + "level 1\n  tower x=20 flors=2 in=s\n  candy x=10 h=5\n",
                "book.txt:3: level 1: tower: unknown key \"flors\""},
        Refusal{"out_of_range", kMap + "level 1\n  tower x=20 floors=7 in=s\n  candy x=10 h=5\n",
                "book.txt:3: level 1: tower: floors: 7 is outside 1 to 5"},
        Refusal{"not_a_number", kMap + "level 1\n  tower x=twenty in=s\n", "x: \"twenty\" is not a number"},
        Refusal{"unknown_code", kMap + "level 1\n  tower x=20 in=q\n", "in: \"q\" is not one of"},
        Refusal{"level_gap", kMap + "level 2\n  tower x=20 in=s\n", "book.txt:2: levels are numbered 1, 2, ..."},
        Refusal{"piece_first", "  tower x=20\n" + kMap, "book.txt:1: a piece of a level comes before any level line"},
        Refusal{"unknown_piece", kMap + "level 1\n  castle x=20\n", "level 1: castle: unknown piece"},
        Refusal{"overlap", kMap + "level 1\n  tower x=20 in=s\n  pyramid x=21 rows=1\n  candy x=10 h=5\n",
                "level 1: pyramid: x: the ground from x 20.49 to 21.51 is taken by another structure"},
        // A plank dropped onto a cube far off its middle, a cube dropped
        // onto a free ball's crown.
        Refusal{"off_its_support",
                kMap + "level 1\n  stack x=21.6 n=1\n  block x=20 type=wood-plank\n  enemy x=12\n  candy x=10 h=5\n",
                "book.txt:4: level 1: block: block 1 (wood-plank at 20, -7.77) stands off its support (its centre at "
                "x 20, held only from x 21.1 to 21.5)"},
        Refusal{
            "on_a_ball",
            kMap +
                "level 1\n  block x=20 type=stone-ball\n  block x=20 type=wood-cube\n  enemy x=12\n  candy x=10 h=5\n",
            "book.txt:4: level 1: block: block 1 (wood-cube at 20, -7.48) rests on nothing"},
        Refusal{"dropped_on_an_enemy",
                kMap + "level 1\n  enemy x=20 type=m\n  wall x=20 mat=stone lock=1\n  candy x=10 h=5\n",
                "book.txt:4: level 1: wall: x: the highest thing under x 19.8 to 20.2 is enemy 0 (medium enemy at 20, "
                "-8.51): nothing is set on an enemy"},
        Refusal{"chain_through_an_enemy", kMap + "level 1\n  float x=20 h=5 shape=short top=m\n  candy x=10 h=5\n",
                "book.txt:3: level 1: float: block 0 (wood-short at 20, -3.79) hangs by a chain at x 19.4 that runs "
                "through enemy 0 (medium enemy at 20, -3.09)"},
        Refusal{"copy",
                kMap + "level 1\n  tower x=20 in=s\n  candy x=10 h=5\nlevel 2\n  tower x=21 in=s\n  candy x=4 h=5\n",
                "book.txt:5: level 2: too like level 1 (1.00 alike; the book takes less than 0.6)"},
        Refusal{"slope", kMap + "level 1\n  hill x=20 w=2 h=2 slope=3\n  tower x=17 in=s\n  candy x=10 h=5\n",
                "level 1: tower: x: the ground from x 15.5 to 18.5 is not flat"},
        Refusal{"no_candy", kMap + "level 1\n  tower x=20 in=s\n", "level 1: 0 candies (a level has one to three)"},
        Refusal{"four_candies",
                kMap + "level 1\n  tower x=20 in=s\n  candy x=0 h=5\n  candy x=4 h=5\n  candy x=8 h=5\n"
                       "  candy x=12 h=5\n",
                "level 1: 4 candies"},
        Refusal{"no_enemy", kMap + "level 1\n  tower x=20\n  candy x=10 h=5\n", "level 1: no enemy"},
        Refusal{"candy_in_block", kMap + "level 1\n  tower x=20 in=s\n  candy x=20 h=3\n",
                "level 1: candy 0 touches block"},
        Refusal{"off_screen", kMap + "level 1\n  tower x=34 in=s\n  candy x=10 h=5\n",
                "do not fit the start view at field of view 112"},
        Refusal{"too_tall", kMap + "level 1\n  tower x=20 floors=4 in=s top=l\n  candy x=10 h=23\n",
                "do not fit the start view"},
        Refusal{"slingshot", kMap + "level 1\n  stack x=-8 n=2\n  tower x=20 in=s\n  candy x=10 h=5\n",
                "level 1: block 0 stands in the slingshot's way"},
        Refusal{"low_pit", kMap + "level 1\n  pit x=15 w=4\n  tower x=20 in=s\n  candy x=10 h=5\n",
                "the ground must stand at least 1.5 above the water line for a pit"}),
    [](const auto& info) { return std::string(info.param.name); });

// A level with a pit and a dune: the ground is cut at the pit (two solid
// pieces, their colliders laid right to left so that they are solid from
// above, and a water piece without a collider at the water line between
// them); the dune is a piece of its own drawn behind; structures stand on
// flat ground at the height the lookup gives.
TEST(LevelBook, APitCutsTheGroundAndItsWaterLiesBetweenTheCliffs) {
  const auto built = BuildLevels(ParseLevelBook(
      kMap + "level 1 ground=-6\n  pit x=14 w=4\n  hill x=24 w=4 h=2 slope=2 look=dune\n  tower x=24 in=s\n"
             "  candy x=14 h=3\n",
      "book.txt"));
  ASSERT_EQ(built.size(), 1u);
  const levels::Layout& l = built[0];
  int solid = 0, water = 0, dune = 0;
  for (const levels::TerrainPiece& p : l.terrain) {
    if (p.profile == "agua") {
      ++water;
      EXPECT_FALSE(p.solid);
      EXPECT_GT(p.sortingOrder, 0) << "drawn over what sinks";
      for (const levels::ShapePoint& s : p.points) EXPECT_FLOAT_EQ(s.position.y, levels::kWaterLine);
      EXPECT_FLOAT_EQ(p.points.front().position.x, 12);
      EXPECT_FLOAT_EQ(p.points.back().position.x, 16);
    } else if (p.profile == "terreno_arena") {
      ++dune;
      EXPECT_LT(p.sortingOrder, 0) << "drawn behind the ground";
    } else {
      ++solid;
    }
  }
  EXPECT_EQ(solid, 2);
  EXPECT_EQ(water, 1);
  EXPECT_EQ(dune, 1);
  ASSERT_EQ(l.edges.size(), 3u);
  for (const auto& edge : l.edges) {
    EXPECT_GT(edge.front().x, edge.back().x) << "laid right to left";
    for (std::size_t i = 1; i < edge.size(); ++i) EXPECT_GE((edge[i] - edge[i - 1]).Length(), 0.005f);
  }
  // The tower's posts stand on the dune's flat top, 2 above the ground.
  for (const levels::Block& b : l.blocks) {
    if (b.rotation == 90) {
      EXPECT_NEAR(b.position.y, -4 + 0.015f + 1.5f, 1e-4f);
    }
  }
  EXPECT_FLOAT_EQ(l.honda.y, -6);
}

// The fitted start view shows every structure on a 16:10 screen; a level
// with its structures further right gets a wider view.
TEST(LevelBook, TheStartViewWidensForStructuresFurtherRight) {
  const auto built = BuildLevels(ParseLevelBook(
      kMap + "level 1\n  tower x=18 in=s\n  candy x=10 h=5\nlevel 2\n  pyramid x=26 rows=2 top=s\n  candy x=10 h=5\n",
      "book.txt"));
  EXPECT_LT(built[0].sizeCamera, built[1].sizeCamera);
  for (const levels::Layout& l : built) {
    const levels::Box view = levels::StartView(l.sizeCamera);
    const levels::Box need = levels::Structures(l);
    EXPECT_GE(need.min.x, view.min.x);
    EXPECT_LE(need.max.x, view.max.x);
    EXPECT_LE(need.max.y, view.max.y);
    EXPECT_GE(l.maxX, levels::kStartX) << "the pan bounds keep the start view";
  }
  EXPECT_TRUE(built[1].ultimoNivel);
  EXPECT_FALSE(built[0].ultimoNivel);
}

}  // namespace
