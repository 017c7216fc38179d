// The rules of the house over a small tree: each kind of broken include is
// named with its file, its line and the rule, and what the rules allow (a
// subsystem's source reaching another through its singleton, anything in
// tests/) is not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "include_rules.h"
#include "temp_folder.h"

namespace {

class IncludeRulesTest : public ::testing::Test {
 protected:
  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path p = root_.FsPath() / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  std::vector<std::string> Found() {
    std::vector<std::string> out;
    for (const layers::Finding& f : layers::CheckIncludes(root_.FsPath())) out.push_back(layers::Describe(f));
    return out;
  }
  TempFolder root_;
};

TEST_F(IncludeRulesTest, NamesEachBrokenIncludeWithItsLineAndRule) {
  Write("src/platform/math.h", "#pragma once\n");
  Write("src/platform/nrbf.h", "#pragma once\n#include \"platform/math.h\"\n#include \"engine/storage/nrbf.h\"\n");
  Write("src/engine/storage/nrbf.h", "#pragma once\n");
  Write("src/level/niveles_so.h", "#pragma once\n");
  Write("src/data/contenedor.h", "// the catalogue\n#pragma once\n\n#include \"level/niveles_so.h\"\n");
  Write("src/menu/audio_manager.h", "#pragma once\n");
  Write("src/flight/efecto.h", "#pragma once\n#include \"menu/audio_manager.h\"\n");
  Write("src/hud/ui.cpp", "#include <vector>\n#include <SDL.h>\n#include \"hud/missing.h\"\n");
  Write("src/runner/dump.h", "#pragma once\n");
  Write("src/runner/dump.cpp", "#include \"dump.h\"\n");
  Write("src/app/main.cpp", "#include \"runner/dump.h\"\n");
  Write("tools/levels/sheet.cpp", "#include \"app/main.cpp\"\n#include \"runner/dump.h\"\n");
  // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the long lines are split literals
  EXPECT_EQ(Found(), (std::vector<std::string>{
                         "src/data/contenedor.h:4: #include \"level/niveles_so.h\": a header of data includes only "
                         "platform, core, data",
                         "src/flight/efecto.h:2: #include \"menu/audio_manager.h\": a header of flight includes only "
                         "platform, core, data, level, content, flight (its sources may also include objects, hud, "
                         "menu)",
                         "src/hud/ui.cpp:2: #include <SDL.h>: SDL2 is included only by engine/sdl, tests, bench, tools",
                         "src/hud/ui.cpp:3: #include \"hud/missing.h\": no such file under src/",
                         "src/platform/nrbf.h:3: #include \"engine/storage/nrbf.h\": a header of platform includes "
                         "only platform",
                         "src/runner/dump.cpp:1: #include \"dump.h\": under src/ an include names its folder from "
                         "src/ (\"menu/audio_manager.h\")",
                         "tools/levels/sheet.cpp:1: #include \"app/main.cpp\": a file of tools includes only all of "
                         "src but app, tools",
                     }));
}

TEST_F(IncludeRulesTest, AllowsWhatTheFloorsAllow) {
  Write("src/platform/scene.h", "#pragma once\n");
  Write("src/engine/scene/runtime.h", "#pragma once\n#include \"platform/scene.h\"\n");
  Write("src/engine/tween/tweens.h", "#pragma once\n#include \"engine/scene/runtime.h\"\n");
  Write("src/engine/sdl/window.cpp", "#include <SDL.h>\n#include <GL/gl.h>\n#include \"engine/tween/tweens.h\"\n");
  Write("src/data/datos.h", "#pragma once\n#include \"platform/scene.h\"\n");
  Write("src/level/pools.h", "#pragma once\n#include \"data/datos.h\"\n");
  Write("src/objects/bloques.h", "#pragma once\n#include \"level/pools.h\"\n");
  // A source reaches a higher subsystem's manager through its singleton.
  Write("src/menu/level_manager.h", "#pragma once\n");
  Write("src/flight/camara.cpp", "#include \"menu/level_manager.h\"\n#include \"objects/bloques.h\"\n");
  Write("src/scenes/match_scene.cpp", "#include \"flight/camara.cpp\"\n#include \"menu/level_manager.h\"\n");
  Write("tests/flight/fixture.h", "#pragma once\n#include <gtest/gtest.h>\n#include \"engine/sdl/window.cpp\"\n");
  Write("tests/flight/camara_test.cpp", "#include \"fixture.h\"\n#include \"runner/sim_fixture.h\"\n");
  EXPECT_EQ(Found(), std::vector<std::string>{});
}

}  // namespace
