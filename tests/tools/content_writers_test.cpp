// What the level tool writes into files it does not own: the catalogue's
// candy total and the level select's star requirements, each field set in
// place and the rest of the file left byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "staged_content.h"

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ContentWriters, SetTheirFieldsAndLeaveTheRest) {
  tools::StagedContent stage(TIRACHINAS_CONTENT_DIR, false);
  const std::string select = stage.Scratch() + "/level_select.json";
  EXPECT_FALSE(tools::WriteMapRequirements(select, {0, 84})) << "no file: nothing written";
  EXPECT_FALSE(std::filesystem::exists(select));

  std::ofstream(select) << "{\n \"botonesMenuNiveles\": [\n  {\"colorMarco\": \"#ff\",\n   \"requisitoStarts\": 5},\n"
                           "  {\"requisitoStarts\":60, \"spriteFondo\": \"x\"}\n ],\n \"cantidadMapas\": 2\n}\n";
  EXPECT_TRUE(tools::WriteMapRequirements(select, {0, 84}));
  EXPECT_EQ(Read(select),
            "{\n \"botonesMenuNiveles\": [\n  {\"colorMarco\": \"#ff\",\n   \"requisitoStarts\": 0},\n"
            "  {\"requisitoStarts\": 84, \"spriteFondo\": \"x\"}\n ],\n \"cantidadMapas\": 2\n}\n");
  EXPECT_THROW(tools::WriteMapRequirements(select, {0, 84, 200}), std::runtime_error) << "a map the file lacks";

  const std::string catalogue = stage.Content() + "/contenedor_datos.json";
  const std::string before = Read(catalogue);
  tools::WriteCandyTotal(catalogue, 12345);
  const std::string after = Read(catalogue);
  const std::regex field(R"("cantidaCaramelosTotal": \d+)");
  EXPECT_NE(after.find("\"cantidaCaramelosTotal\": 12345"), std::string::npos);
  EXPECT_EQ(std::regex_replace(after, field, "N"), std::regex_replace(before, field, "N")) << "only the number changed";
}

}  // namespace
