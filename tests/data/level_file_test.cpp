#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/level_file.h"

namespace {

using ::testing::HasSubstr;

// Serves both as expected output and as input, so it must stay byte for byte what Encode writes,
// without spaces. The three arrays run in parallel by level: index 0 pairs false, 40000 and one
// flag, index 1 pairs true, 0 and no flags.
const char* kExample =
    R"({"nivelesDesbloqueado":[false,true],"score":[40000,0],"caramelo":[{"caramelo":[true]},{"caramelo":[]}]})";

TEST(LevelFile, WritesOneLineWithTheKeysInOrder) {
  NivelesCargados n;
  n.nivelesDesbloqueado = {false, true};
  n.score = {40000, 0};
  n.caramelo = {Caramelos{{true}}, Caramelos{{}}};
  EXPECT_EQ(LevelFile::Encode(n), kExample);

  NivelesCargados back;
  ASSERT_EQ(LevelFile::Decode(kExample, back), "");
  EXPECT_EQ(back.nivelesDesbloqueado, n.nivelesDesbloqueado);
  EXPECT_EQ(back.score, n.score);
  ASSERT_EQ(back.caramelo.size(), 2u);
  EXPECT_EQ(back.caramelo[0].caramelo, std::vector<bool>{true});
  EXPECT_TRUE(back.caramelo[1].caramelo.empty());
}

TEST(LevelFile, KeysAreTakenByNameInAnyOrderWithWhiteSpace) {
  NivelesCargados back;
  ASSERT_EQ(LevelFile::Decode(R"( { "caramelo" : [ {"caramelo":[false,true]} ], "other": 1,
                                    "score": [7], "nivelesDesbloqueado": [true] } )",
                              back),
            "");
  EXPECT_EQ(back.score, std::vector<std::int32_t>{7});
  EXPECT_EQ(back.caramelo[0].caramelo, (std::vector<bool>{false, true}));
}

TEST(LevelFile, RefusesDamageAsAWholeWithOneMessage) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"nivelesDesbloqueado":[false],"score":[0],"caramelo":[{"caramelo":[)", "not valid JSON"},
      {"", "not valid JSON"},
      {"[1,2]", "not a JSON object"},
      {R"({"score":[0],"caramelo":[{"caramelo":[]}]})", "\"nivelesDesbloqueado\" is missing"},
      {R"({"nivelesDesbloqueado":[false],"caramelo":[{"caramelo":[]}]})", "\"score\" is missing"},
      {R"({"nivelesDesbloqueado":[false],"score":[0]})", "\"caramelo\" is missing"},
      {R"({"nivelesDesbloqueado":[false],"score":[0],"caramelo":[{}]})", "caramelo[0]: key \"caramelo\" is missing"},
      {R"({"nivelesDesbloqueado":[0],"score":[0],"caramelo":[{"caramelo":[]}]})", "nivelesDesbloqueado[0] is not"},
      {R"({"nivelesDesbloqueado":[false],"score":["9"],"caramelo":[{"caramelo":[]}]})", "score[0] is not"},
      {R"({"nivelesDesbloqueado":[false],"score":[1.5],"caramelo":[{"caramelo":[]}]})", "score[0] is not"},
      {R"({"nivelesDesbloqueado":[false],"score":[3000000000],"caramelo":[{"caramelo":[]}]})", "score[0] is not"},
      // Above the signed 64-bit range: must not wrap round to -1.
      {R"({"nivelesDesbloqueado":[false],"score":[18446744073709551615],"caramelo":[{"caramelo":[]}]})",
       "score[0] is not"},
      {R"({"nivelesDesbloqueado":[false],"score":[0],"caramelo":[[]]})", "caramelo[0] is not an object"},
      {R"({"nivelesDesbloqueado":[false],"score":[0],"caramelo":[{"caramelo":[1]}]})",
       "caramelo[0].caramelo[0] is not"},
      {R"({"nivelesDesbloqueado":{},"score":[0],"caramelo":[]})", "nivelesDesbloqueado is not an array"},
      {R"({"nivelesDesbloqueado":[false,false],"score":[0],"caramelo":[{"caramelo":[]},{"caramelo":[]}]})",
       "score has 1 entries for 2 levels"},
      {R"({"nivelesDesbloqueado":[false,false],"score":[0,0],"caramelo":[{"caramelo":[]}]})",
       "caramelo has 1 entries for 2 levels"},
  };
  for (const Case& c : cases) {
    NivelesCargados out;
    out.score = {123};
    EXPECT_THAT(LevelFile::Decode(c.text, out), HasSubstr(c.expected)) << c.text;
    EXPECT_EQ(out.score, std::vector<std::int32_t>{123}) << c.text;
  }
}

// The game at start and the save tool read a decoded file by the same two
// steps; only a file for more levels than the catalogue has is refused.
TEST(LevelFile, IsCheckedAndMergedAgainstTheCatalogue) {
  NivelesCargados archivo;
  ASSERT_EQ(LevelFile::Decode(R"({"nivelesDesbloqueado":[true,false],"score":[7,8],)"
                              R"("caramelo":[{"caramelo":[true]},{"caramelo":[false,true,true]}]})",
                              archivo),
            "");
  EXPECT_EQ(LevelFile::CheckForCatalogue(archivo, 2), "");
  EXPECT_EQ(LevelFile::CheckForCatalogue(archivo, 84), "");
  EXPECT_EQ(LevelFile::CheckForCatalogue(archivo, 1), "written for 2 levels, the catalogue has 1");

  NivelesCargados vivo;
  // The live record's sizes decide the result: three levels with 2, 1 and 1 flags. The file brings
  // two levels with 1 and 3 flags, so Merge meets a short list, a long list and a level the file
  // does not cover.
  vivo.nivelesDesbloqueado = {false, false, false};
  vivo.score = {0, 0, 0};
  vivo.caramelo = {Caramelos{{false, false}}, Caramelos{{false}}, Caramelos{{false}}};
  LevelFile::Merge(archivo, vivo);
  EXPECT_EQ(vivo.nivelesDesbloqueado, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(vivo.score, (std::vector<std::int32_t>{7, 8, 0}));
  EXPECT_EQ(vivo.caramelo[0].caramelo, (std::vector<bool>{true, false}));  // the missing candy not collected
  EXPECT_EQ(vivo.caramelo[1].caramelo, std::vector<bool>{false});          // flags beyond the level's dropped
  EXPECT_EQ(vivo.caramelo[2].caramelo, std::vector<bool>{false});
}

}  // namespace
