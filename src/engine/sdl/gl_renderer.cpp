#include "engine/sdl/gl_renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/sdl/gl_api.h"
#include "engine/sdl/sprite_crop.h"
#include "platform/sprite.h"

namespace engine {
namespace {

// Both shaders' texts follow kShaderHeader (engine/sdl/gl_api.h).
const char* kVertexShader = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aRect;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aExtra;
layout(location = 5) in int aLayer;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vRect;
out vec4 vColor;
out vec2 vExtra;
flat out int vLayer;
void main() {
  gl_Position = uMatrix * vec4(aPos, 1.0);
  vUv = aUv;
  vRect = aRect;
  vColor = aColor;
  vExtra = aExtra;
  vLayer = aLayer;
}
)";

// vExtra.x: dissolve amount (1 shown, 0 gone); vExtra.y: 0 image clamped to
// its atlas rectangle, 1 image repeated within it. vLayer: the atlas page.
// Every item samples the one array texture once. A software rasteriser runs
// both sides of a branch for every pixel, so the dissolve is a variant of
// its own (DISSOLVE is defined ahead of this text), used only by the calls
// that draw dissolving items.
// The dissolve compares a two-octave value noise over the image with the
// amount: a pixel whose noise reaches the amount is not drawn, and those
// just below it glow, so the image is eaten away grain by grain.
// The text is the part GLSL 330 core and GLSL ES 3.00 share; an ES build
// puts its version and float precision lines ahead of it, and an ES sampler
// of layers has no default precision.
const char* kFragmentShader = R"(
#ifdef GL_ES
precision highp sampler2DArray;
#endif
in vec2 vUv;
in vec4 vRect;
in vec4 vColor;
in vec2 vExtra;
flat in int vLayer;
uniform sampler2DArray uPages;
out vec4 oColor;
#if DISSOLVE
float hash(vec2 p) {
  p = fract(p * vec2(123.34, 456.21));
  p += dot(p, p + 45.32);
  return fract(p.x * p.y);
}
float noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x),
             mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), f.x), f.y);
}
#endif
void main() {
  vec2 f = vExtra.y < 0.5 ? clamp(vUv, 0.0, 1.0) : fract(vUv);
  vec4 c = texture(uPages, vec3(vRect.xy + f * vRect.zw, float(vLayer))) * vec4(vColor.rgb * vColor.a, vColor.a);
#if DISSOLVE
  float d = vExtra.x;
  float n = 0.65 * noise(vUv * 7.0) + 0.35 * noise(vUv * 23.0);
  n = clamp((n - 0.2) / 0.6, 0.0, 1.0);
  if (n >= d) discard;
  float rim = 1.0 - smoothstep(0.0, 0.08, d - n);
  c.rgb = mix(c.rgb, vec3(1.0, 0.8, 0.35) * c.a, rim);
#endif
  if (c.a < 0.002) discard;
  oColor = c;
}
)";

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

GLuint Compile(GLenum type, const std::string& text, std::string& error) {
  GLuint shader = glCreateShader(type);
  const char* source = text.c_str();
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("GL: shader does not compile: ") + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

std::vector<std::uint8_t> Premultiplied(int width, int height, const std::uint8_t* rgba) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  if (!rgba) return out;
  for (std::size_t i = 0; i < out.size(); i += 4) {
    std::uint8_t a = rgba[i + 3];
    for (int k = 0; k < 3; ++k)
      out[i + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(
          (rgba[i + static_cast<std::size_t>(k)] * a + 127) / 255);
    out[i + 3] = a;
  }
  return out;
}

}  // namespace

GlRenderer::GlRenderer(SdlWindow& window, ScreenState& screen, std::string contentDir)
    : window_(window), screen_(screen), contentDir_(std::move(contentDir)), cache_(ImageCache::DefaultFolder()) {}

GlRenderer::~GlRenderer() {
  atlas_.reset();
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  for (const Program& p : programs_)
    if (p.id) glDeleteProgram(p.id);
}

bool GlRenderer::Init(std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, std::string(kShaderHeader) + kVertexShader, error);
  if (!vs) return false;
  for (std::size_t v = 0; v < std::size(programs_); ++v) {
    GLuint fs = Compile(
        GL_FRAGMENT_SHADER,
        std::string(kShaderHeader) + "#define DISSOLVE " + (v == kDissolving ? "1" : "0") + "\n" + kFragmentShader,
        error);
    if (!fs) {
      glDeleteShader(vs);
      return false;
    }
    GLuint program = glCreateProgram();
    programs_[v].id = program;
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      glGetProgramInfoLog(program, sizeof log, nullptr, log);
      error = std::string("GL: shader does not link: ") + log;
      glDeleteShader(vs);
      return false;
    }
    programs_[v].matrix = glGetUniformLocation(program, "uMatrix");
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uPages"), 0);
  }
  glDeleteShader(vs);

  // A core profile draws nothing without a bound vertex array object.
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(GpuVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, rx)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, r)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, dissolve)));
  glEnableVertexAttribArray(5);
  glVertexAttribIPointer(5, 1, GL_INT, stride, reinterpret_cast<void*>(offsetof(GpuVertex, layer)));

  atlas_ = std::make_unique<TextureAtlas>();
  return true;
}

const AtlasEntry& GlRenderer::EntryFor(SpriteRef sprite, float drawnLongest) {
  if (!sprite || static_cast<std::size_t>(sprite.id) >= AssetRegistry::Get().SpriteCount()) return atlas_->White();
  auto index = static_cast<std::size_t>(sprite.id);
  if (index >= sprites_.size()) sprites_.resize(index + 1);
  SpriteImage& slot = sprites_[index];
  const AssetDesc& desc = AssetRegistry::Get().Describe(sprite);
  if (slot.full == 0) {
    SpriteMetrics m = SpriteMetricsOf(sprite);
    // Pixels per world unit from the screen height: a view of the play plane
    // spans some 20 to 30 units, and zooming in should stay sharp.
    float ppu = Clamp(static_cast<float>(screen_.height) / 12.f, 48, 160);
    float longest = std::max(m.size.x, m.size.y) * ppu;
    if (auto it = desc.params.find("pixels"); it != desc.params.end()) longest = it->second;
    slot.full = Clamp(longest, 8, static_cast<float>(TextureAtlas::LargestForFour(atlas_->PageSize())));
    slot.aspect = m.size.y > 0 ? m.size.x / m.size.y : 1;
  }
  // An image that the interface draws smaller is made at the power of two
  // at or above one and a half times the size drawn, and made again larger
  // the first time it is drawn larger: minified 1.5 to 3 times, its edges
  // stay as crisp as from its largest image (drawn near its own size,
  // bilinear filtering softens them), in a fraction of the memory.
  float wanted = slot.full;
  const bool svg = desc.source.size() > 4 && desc.source.compare(desc.source.size() - 4, 4, ".svg") == 0;
  if (svg && drawnLongest > 0)
    wanted = std::min(slot.full, std::exp2(std::ceil(std::log2(std::max(1.5f * drawnLongest, 16.f)))));
  if (slot.entry && slot.made >= wanted) return *slot.entry;
  const bool first = !slot.entry;
  slot.made = wanted;
  if (first) slot.entry = atlas_->White();
  // A sprite with no file draws as a plain patch of its colour.
  if (desc.source.empty()) {
    slot.made = slot.full;
    return *slot.entry;
  }
  const int svgWidth = static_cast<int>(std::lround(slot.aspect >= 1 ? wanted : wanted * slot.aspect));
  RgbaImage image;
  std::string error;
  bool fromCache = false;
  auto start = std::chrono::steady_clock::now();
  const bool made = cache_.Load(contentDir_ + "/" + desc.source, svgWidth, image, error, fromCache);
  loadStats_.makeSeconds += SecondsSince(start);
  if (!made) {
    // Reported once: the image is not tried again at any size.
    std::fprintf(stderr, "render: sprite \"%s\": %s\n", desc.name.c_str(), error.c_str());
    slot.made = slot.full;
    return *slot.entry;
  }
  ++loadStats_.images;
  loadStats_.fromCache += fromCache;
  start = std::chrono::steady_clock::now();
  AtlasEntry entry;
  const bool placed = atlas_->Add(image, entry);
  entry.opaque = OpaqueBounds(image);
  loadStats_.uploadSeconds += SecondsSince(start);
  if (!placed) {
    std::fprintf(stderr, "render: sprite \"%s\": %dx%d pixels do not fit an atlas page\n", desc.name.c_str(),
                 image.width, image.height);
    slot.made = slot.full;
    return *slot.entry;
  }
  slot.entry = entry;
  return *slot.entry;
}

// The longest side of the item's image as its quad draws it, in the drawn
// frame's pixels (over-estimated for a turned quad); 0 when it is not a quad.
float GlRenderer::DrawnLongest(const DrawList& list, const DrawItem& item, float pixelsPerUnit) {
  if (item.indexCount != 6) return 0;
  float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f, u0 = 1e30f, u1 = -1e30f, v0 = 1e30f, v1 = -1e30f;
  for (std::uint32_t i = 0; i < 6; ++i) {
    const DrawVertex& v = list.vertices[list.indices[item.firstIndex + i]];
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    u0 = std::min(u0, v.uv.x), u1 = std::max(u1, v.uv.x);
    v0 = std::min(v0, v.uv.y), v1 = std::max(v1, v.uv.y);
  }
  if (u1 - u0 < 1e-3f || v1 - v0 < 1e-3f) return 0;
  return std::max((x1 - x0) / (u1 - u0), (y1 - y0) / (v1 - v0)) * pixelsPerUnit;
}

void GlRenderer::AppendItem(const DrawList& list, const DrawItem& item, std::vector<Batch>& batches,
                            float overlayScale) {
  const AtlasEntry* e;
  float mode = 0;
  if (item.texture.IsValid()) {
    auto it = textures_.find(item.texture.id);
    if (it == textures_.end()) return;
    e = &it->second.entry;
  } else {
    e = &EntryFor(item.sprite, overlayScale > 0 ? DrawnLongest(list, item, overlayScale) : 0);
    mode = item.kind == DrawKind::kTerrainFill || item.kind == DrawKind::kTerrainEdge ? 1.f : 0.f;
  }
  if (item.indexCount == 0) return;
  // A sprite's quad is cut to the part of its image that shows (an image
  // transparent all over draws nothing).
  DrawVertex quad[6];
  const bool cut = mode == 0 && !item.texture.IsValid() && item.indexCount == 6;
  if (cut) {
    if (e->opaque.width <= 0 || e->opaque.height <= 0) return;
    for (std::uint32_t i = 0; i < 6; ++i) quad[i] = list.vertices[list.indices[item.firstIndex + i]];
    CropQuad(quad, 6, e->opaque);
  }
  const RectF rect = e->uv;
  auto first = static_cast<std::uint32_t>(vertices_.size());
  const int program = item.dissolve < 0.999f ? kDissolving : kPlain;
  if (batches.empty() || batches.back().program != program || batches.back().first + batches.back().count != first)
    batches.push_back({program, first, 0});
  for (std::uint32_t i = 0; i < item.indexCount; ++i) {
    const DrawVertex& v = cut ? quad[i] : list.vertices[list.indices[item.firstIndex + i]];
    vertices_.push_back({v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y, rect.x, rect.y, rect.width,
                         rect.height, v.color.r, v.color.g, v.color.b, v.color.a, item.dissolve, mode, e->layer});
  }
  batches.back().count += item.indexCount;
}

void GlRenderer::DrawBatches(const std::vector<Batch>& batches, const float* matrix) {
  for (const Batch& b : batches) {
    const Program& program = programs_[b.program];
    glUseProgram(program.id);
    glUniformMatrix4fv(program.matrix, 1, GL_FALSE, matrix);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    ++drawCalls_;
  }
}

void GlRenderer::Present(const DrawList& list) {
  drawCalls_ = 0;
  vertices_.clear();
  worldBatches_.clear();
  overlayBatches_.clear();
  const int w = window_.Width(), h = window_.Height();
  // The interface's pixels are the window's (a drawing cap only shrinks
  // them).
  const float overlayScale = static_cast<float>(std::max(1, w)) /
                             static_cast<float>(std::max(1, list.screenWidth > 0 ? list.screenWidth : w));
  for (std::uint32_t i : list.order) AppendItem(list, list.world[i], worldBatches_, 0);
  for (const DrawItem& item : list.overlay) AppendItem(list, item, overlayBatches_, overlayScale);

  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GpuVertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D_ARRAY, atlas_->Texture());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  // Under a drawing cap the frame is drawn smaller and stretched at the end.
  const GlDrawingCap::Size drawn = cap_.Begin(w, h, screen_.maxDrawWidth, screen_.maxDrawHeight);
  const int dw = drawn.width, dh = drawn.height;
  // Each camera's viewport, which may reach past the window (a view kept at
  // 16:9 on a wider screen), and its part of the window, where it clears.
  placed_.clear();
  int hiddenBelow = -1;  // a camera that clears the whole window hides all drawn before it
  for (const CameraPass& pass : list.passes) {
    PlacedPass p{};
    p.vx = static_cast<int>(std::lround(pass.pixelRect.x * drawn.scale));
    p.vy = static_cast<int>(std::lround(pass.pixelRect.y * drawn.scale));
    p.vw = static_cast<int>(std::lround(pass.pixelRect.width * drawn.scale));
    p.vh = static_cast<int>(std::lround(pass.pixelRect.height * drawn.scale));
    p.sx = std::max(0, p.vx);
    p.sy = std::max(0, p.vy);
    p.sw = std::min(dw, p.vx + p.vw) - p.sx;
    p.sh = std::min(dh, p.vy + p.vh) - p.sy;
    p.shown = p.vw > 0 && p.vh > 0 && p.sw > 0 && p.sh > 0;
    p.clearsAll = p.shown && pass.clear == CameraClear::kSolidColor && p.sx == 0 && p.sy == 0 && p.sw == dw &&
                  p.sh == dh;
    if (p.clearsAll) hiddenBelow = static_cast<int>(placed_.size());
    placed_.push_back(p);
  }
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, dw, dh);
  if (hiddenBelow < 0) {
    glClearColor(margin_.r, margin_.g, margin_.b, margin_.a);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  bool first = true;
  for (std::size_t i = 0; i < list.passes.size(); ++i) {
    const CameraPass& pass = list.passes[i];
    const PlacedPass& p = placed_[i];
    if (!p.shown) continue;
    // The first camera to clear the whole window leaves its colour in the
    // parts no camera draws later on: once it is gone (the match's
    // background camera lives 2 s), the bars beside a fitted view keep it.
    if (first && p.clearsAll) margin_ = pass.clearColor;
    first = false;
    if (static_cast<int>(i) < hiddenBelow) continue;
    glViewport(p.vx, p.vy, p.vw, p.vh);
    glEnable(GL_SCISSOR_TEST);
    glScissor(p.sx, p.sy, p.sw, p.sh);
    if (pass.clear == CameraClear::kSolidColor) {
      ColorF c = pass.clearColor;
      glClearColor(c.r, c.g, c.b, c.a);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    if (pass.drawsWorld) {
      DrawBatches(worldBatches_, pass.viewProjection);
    }
    glDisable(GL_SCISSOR_TEST);
  }

  // The interface: screen pixels, origin bottom-left.
  glViewport(0, 0, dw, dh);
  float sw = static_cast<float>(std::max(1, list.screenWidth > 0 ? list.screenWidth : w));
  float sh = static_cast<float>(std::max(1, list.screenHeight > 0 ? list.screenHeight : h));
  const float ortho[16] = {2 / sw, 0, 0, 0, 0, 2 / sh, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
  DrawBatches(overlayBatches_, ortho);
  cap_.End();

  if (capture_) {
    capture_ = false;
    captured_.width = w;
    captured_.height = h;
    captured_.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, captured_.pixels.data());
  }
  window_.Swap();
  // The swap of SDL's offscreen driver (an EGL pixel buffer) does not even
  // flush: Mesa would keep every frame's commands and vertex buffers queued,
  // memory growing by each frame and the queue run through at exit. A
  // window's swap flushes already, so this costs it nothing.
  glFlush();
}

TextureId GlRenderer::CreateTexture(int width, int height, const std::uint8_t* rgba) {
  if (width <= 0 || height <= 0) return {};
  std::vector<std::uint8_t> data = Premultiplied(width, height, rgba);
  RunTimeTexture t{{}, width, height};
  if (!atlas_->AddTexture(width, height, data.data(), t.entry)) {
    std::fprintf(stderr, "render: a %dx%d texture does not fit an atlas page\n", width, height);
    return {};
  }
  int id = nextTexture_++;
  textures_[id] = t;
  return TextureId{id};
}

void GlRenderer::UpdateTexture(TextureId texture, int x, int y, int width, int height, const std::uint8_t* rgba) {
  auto it = textures_.find(texture.id);
  if (it == textures_.end() || !rgba || width <= 0 || height <= 0) return;
  const RunTimeTexture& t = it->second;
  if (x < 0 || y < 0 || x + width > t.width || y + height > t.height) return;
  std::vector<std::uint8_t> data = Premultiplied(width, height, rgba);
  atlas_->UpdateTexture(t.entry, t.width, t.height, x, y, width, height, data.data());
}

void GlRenderer::DestroyTexture(TextureId texture) {
  auto it = textures_.find(texture.id);
  if (it == textures_.end()) return;
  atlas_->FreeTexture(it->second.entry, it->second.width, it->second.height);
  textures_.erase(it);
}

void GlRenderer::RequestResolution(int width, int height, bool fullScreen) {
  window_.SetFullScreen(fullScreen);
  if (!fullScreen) window_.SetSize(width, height);
  screen_.SetSize(window_.Width(), window_.Height());
  screen_.fullScreen = window_.FullScreen();
}

}  // namespace engine
