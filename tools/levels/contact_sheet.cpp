#include "contact_sheet.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/image_loader.h"
#include "engine/sdl/windowed_runtime.h"
#include "level_json.h"
#include "platform/material.h"
#include "process_pool.h"
#include "runner/open_match.h"
#include "scenes/game_setup.h"
#include "staged_content.h"

namespace levels {

namespace {

constexpr int kStartFrames = 180;  // 3 s of 1/60 s frames
constexpr int kGap = 6;            // pixels between pictures
constexpr std::uint8_t kBackground = 40;

// One worker's window and game, made at its first level and kept for the
// others it draws.
struct Painter {
  std::unique_ptr<LoadedGame> game;
  engine::WindowedRuntime wr;
  ~Painter() { wr.runtime.reset(); }
};

std::string Draw(const SheetOptions& o, const std::string& data, int level) {
  // Each forked worker has its own copy of this pointer, so a window is made once per process and
  // not once per level.
  static Painter* painter = nullptr;
  if (!painter) {
    painter = new Painter;  // lives as long as the worker process
    GameResult loaded = LoadGame(o.content);
    if (!loaded.ok()) return "!" + loaded.error;
    painter->game = std::move(loaded.game);
    engine::WindowedOptions w;
    w.window.width = o.tileWidth;
    w.window.height = o.tileWidth * 9 / 16;
    w.window.hidden = true;
    // Time advances by a fixed step, so 180 frames are 3 s of play however slowly they are drawn.
    w.fixedFrameTime = 1.f / 60.f;
    w.contentDir = o.content;
    w.dataDir = data;
    std::string error;
    painter->wr = engine::MakeWindowedRuntime(w, error);
    if (!painter->wr.runtime) return "!" + error;
    RegisterScenes(*painter->game);
  }
  if (level > painter->game->LevelCount()) return "!the content has no level " + std::to_string(level);
  Material::ResetAll();
  OpenMatch(*painter->wr.runtime, level);
  for (int i = 0; i < kStartFrames; ++i) {
    // The capture has to be requested before the frame it should catch is run.
    if (i == kStartFrames - 1) painter->wr.renderer->CaptureNextFrame();
    painter->wr.runtime->RunFrame();
  }
  const engine::RgbaImage& img = painter->wr.renderer->LastCapture();
  return std::string(reinterpret_cast<const char*>(img.pixels.data()), img.pixels.size());
}

}  // namespace

bool DrawContactSheet(const SheetOptions& o, std::string& error) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const int tileW = o.tileWidth, tileH = o.tileWidth * 9 / 16;
  tools::StagedContent scratch(o.content, false);
  // The map's levels that the content holds (all 42 once it is whole).
  std::vector<std::string> jobs;
  for (int k = 0; k < kLevelsPerMap; ++k) {
    const int level = (o.map - 1) * kLevelsPerMap + k + 1;
    if (!std::filesystem::exists(o.content + "/levels/" + LevelFileName(level))) break;
    jobs.push_back(std::to_string(level));
  }
  if (jobs.empty()) {
    error = o.content + ": no level of map " + std::to_string(o.map);
    return false;
  }
  std::vector<std::string> tiles;
  {
    tools::ProcessPool pool(o.jobs, [&](const std::string& job) { return Draw(o, scratch.Scratch(), std::stoi(job)); });
    tiles = pool.Run(jobs, [](std::size_t done, std::size_t total) {
      std::fprintf(stderr, "sheet: %zu of %zu levels drawn\r", done, total);
    });
    std::fprintf(stderr, "\n");
  }

  const int rows = (static_cast<int>(jobs.size()) + o.columns - 1) / o.columns;
  engine::RgbaImage sheet;
  sheet.width = o.columns * tileW + (o.columns + 1) * kGap;
  sheet.height = rows * tileH + (rows + 1) * kGap;
  sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height) * 4, kBackground);
  for (std::size_t k = 0; k < tiles.size(); ++k) {
    const std::string& t = tiles[k];
    if (t.size() != static_cast<std::size_t>(tileW) * static_cast<std::size_t>(tileH) * 4) {
      error = "level " + jobs[k] + ": " + (t.starts_with("!") ? t.substr(1) : "the picture has the wrong size");
      return false;
    }
    const int col = static_cast<int>(k) % o.columns, row = static_cast<int>(k) / o.columns;
    const int left = kGap + col * (tileW + kGap), top = kGap + row * (tileH + kGap);
    // Both pictures keep their rows bottom-up.
    for (int y = 0; y < tileH; ++y) {
      const std::size_t from = static_cast<std::size_t>(tileH - 1 - y) * static_cast<std::size_t>(tileW) * 4;
      const std::size_t to = (static_cast<std::size_t>(sheet.height - 1 - top - y) *
                                  static_cast<std::size_t>(sheet.width) +
                              static_cast<std::size_t>(left)) *
                             4;
      std::memcpy(sheet.pixels.data() + to, t.data() + from, static_cast<std::size_t>(tileW) * 4);
    }
  }
  for (std::size_t i = 3; i < sheet.pixels.size(); i += 4) sheet.pixels[i] = 255;
  if (!engine::WritePng(sheet, o.out, error)) return false;
  std::printf("tirachinas-levels: map %d, %zu levels, %d x %d pixels, written to %s\n", o.map, tiles.size(),
              sheet.width, sheet.height, o.out.c_str());
  return true;
}

}  // namespace levels
