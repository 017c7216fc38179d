#include "engine/sdl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/sdl/gl_api.h"
#include "engine/sdl/gl_texture.h"
#include "platform/sprite.h"

namespace engine {
namespace {

// The slot counts of the shader variants, smallest first; the last is
// GlRenderer::kTextureSlots.
constexpr int kVariantSlots[] = {1, 2, 4, 8};

// Both shaders' texts follow kShaderHeader (engine/sdl/gl_api.h).
const char* kVertexShader = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aRect;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aExtra;
layout(location = 5) in int aSlot;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vRect;
out vec4 vColor;
out vec2 vExtra;
flat out int vSlot;
void main() {
  gl_Position = uMatrix * vec4(aPos, 1.0);
  vUv = aUv;
  vRect = aRect;
  vColor = aColor;
  vExtra = aExtra;
  vSlot = aSlot;
}
)";

// vExtra.x: dissolve amount (1 shown, 0 gone); vExtra.y: 0 image clamped to
// its atlas rectangle, 1 image repeated within it, 2 a whole texture.
// The dissolve compares a two-octave value noise over the image with the
// amount: a pixel whose noise reaches the amount is not drawn, and those
// just below it glow, so the image is eaten away grain by grain.
// vSlot: which of the batch's textures the item samples. This GLSL cannot
// index a sampler array with a varying, so a chain of constant indices picks
// it; the textures have no mipmaps, so level 0 is what texture() would read,
// and an explicit level needs no derivatives inside the branches. A software
// rasteriser runs every branch of the chain for every pixel, so the shader
// comes in variants of 1, 2, 4 and 8 slots and a batch uses the smallest
// that holds its textures (SLOTS is defined ahead of this text).
const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vRect;
in vec4 vColor;
in vec2 vExtra;
flat in int vSlot;
uniform sampler2D uTex[SLOTS];
out vec4 oColor;
float hash(vec2 p) {
  p = fract(p * vec2(123.34, 456.21));
  p += dot(p, p + 45.32);
  return fract(p.x * p.y);
}
vec4 Sample(vec2 uv) {
#if SLOTS > 1
  if (vSlot == 1) return textureLod(uTex[1], uv, 0.0);
#endif
#if SLOTS > 2
  if (vSlot == 2) return textureLod(uTex[2], uv, 0.0);
  if (vSlot == 3) return textureLod(uTex[3], uv, 0.0);
#endif
#if SLOTS > 4
  if (vSlot == 4) return textureLod(uTex[4], uv, 0.0);
  if (vSlot == 5) return textureLod(uTex[5], uv, 0.0);
  if (vSlot == 6) return textureLod(uTex[6], uv, 0.0);
  if (vSlot == 7) return textureLod(uTex[7], uv, 0.0);
#endif
  return textureLod(uTex[0], uv, 0.0);
}
float noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x),
             mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), f.x), f.y);
}
void main() {
  vec2 uv;
  if (vExtra.y < 0.5) uv = vRect.xy + clamp(vUv, 0.0, 1.0) * vRect.zw;
  else if (vExtra.y < 1.5) uv = vRect.xy + fract(vUv) * vRect.zw;
  else uv = vUv;
  vec4 c = Sample(uv) * vec4(vColor.rgb * vColor.a, vColor.a);
  float d = vExtra.x;
  if (d < 0.999) {
    float n = 0.65 * noise(vUv * 7.0) + 0.35 * noise(vUv * 23.0);
    n = clamp((n - 0.2) / 0.6, 0.0, 1.0);
    if (n >= d) discard;
    float rim = 1.0 - smoothstep(0.0, 0.08, d - n);
    c.rgb = mix(c.rgb, vec3(1.0, 0.8, 0.35) * c.a, rim);
  }
  if (c.a < 0.002) discard;
  oColor = c;
}
)";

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
    : window_(window), screen_(screen), contentDir_(std::move(contentDir)) {}

GlRenderer::~GlRenderer() {
  atlas_.reset();
  for (auto& [id, tex] : textures_) glDeleteTextures(1, &tex);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  for (const Program& p : programs_)
    if (p.id) glDeleteProgram(p.id);
}

bool GlRenderer::Init(std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, std::string(kShaderHeader) + kVertexShader, error);
  if (!vs) return false;
  for (std::size_t v = 0; v < std::size(programs_); ++v) {
    const int slots = kVariantSlots[v];
    GLuint fs = Compile(GL_FRAGMENT_SHADER,
                        std::string(kShaderHeader) + "#define SLOTS " + std::to_string(slots) + "\n" + kFragmentShader,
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
    GLint units[kTextureSlots];
    for (int i = 0; i < slots; ++i) units[i] = i;
    glUniform1iv(glGetUniformLocation(program, "uTex"), slots, units);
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
  glVertexAttribIPointer(5, 1, GL_INT, stride, reinterpret_cast<void*>(offsetof(GpuVertex, slot)));

  atlas_ = std::make_unique<TextureAtlas>();
  return true;
}

void GlRenderer::PreloadSprites() {
  for (std::size_t i = 0; i < AssetRegistry::Get().SpriteCount(); ++i)
    EntryFor(SpriteRef{static_cast<std::int32_t>(i)});
}

const AtlasEntry& GlRenderer::EntryFor(SpriteRef sprite) {
  if (!sprite || static_cast<std::size_t>(sprite.id) >= AssetRegistry::Get().SpriteCount()) return atlas_->White();
  auto index = static_cast<std::size_t>(sprite.id);
  if (index >= sprites_.size()) sprites_.resize(index + 1);
  if (sprites_[index]) return *sprites_[index];

  const AssetDesc& desc = AssetRegistry::Get().Describe(sprite);
  SpriteMetrics m = SpriteMetricsOf(sprite);
  // Pixels per world unit from the screen height: a view of the play plane
  // spans some 20 to 30 units, and zooming in should stay sharp.
  float ppu = Clamp(static_cast<float>(screen_.height) / 12.f, 48, 160);
  float longest = std::max(m.size.x, m.size.y) * ppu;
  if (auto it = desc.params.find("pixels"); it != desc.params.end()) longest = it->second;
  longest = Clamp(longest, 8, 1024);
  int svgWidth = static_cast<int>(std::lround(m.size.x >= m.size.y ? longest : longest * m.size.x / m.size.y));

  RgbaImage image;
  std::string error;
  AtlasEntry entry = atlas_->White();
  if (desc.source.empty()) {
    // A sprite with no file draws as a plain patch of its colour.
  } else if (!LoadImageRgba(contentDir_ + "/" + desc.source, svgWidth, image, error)) {
    std::fprintf(stderr, "render: sprite \"%s\": %s\n", desc.name.c_str(), error.c_str());
  } else if (!atlas_->Add(image, entry)) {
    std::fprintf(stderr, "render: sprite \"%s\": %dx%d pixels do not fit an atlas page\n", desc.name.c_str(),
                 image.width, image.height);
    entry = atlas_->White();
  }
  sprites_[index] = entry;
  return *sprites_[index];
}

void GlRenderer::AppendItem(const DrawList& list, const DrawItem& item, std::vector<Batch>& batches) {
  unsigned texture;
  RectF rect{0, 0, 1, 1};
  float mode;
  if (item.texture.IsValid()) {
    auto it = textures_.find(item.texture.id);
    if (it == textures_.end()) return;
    texture = it->second;
    mode = 2;
  } else {
    const AtlasEntry& e = EntryFor(item.sprite);
    texture = e.texture;
    rect = e.uv;
    mode = item.kind == DrawKind::kTerrainFill || item.kind == DrawKind::kTerrainEdge ? 1.f : 0.f;
  }
  if (item.indexCount == 0) return;
  auto first = static_cast<std::uint32_t>(vertices_.size());
  const std::int32_t slot = SlotFor(batches, texture, first);
  for (std::uint32_t i = 0; i < item.indexCount; ++i) {
    const DrawVertex& v = list.vertices[list.indices[item.firstIndex + i]];
    vertices_.push_back({v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y, rect.x, rect.y, rect.width,
                         rect.height, v.color.r, v.color.g, v.color.b, v.color.a, item.dissolve, mode, slot});
  }
  batches.back().count += item.indexCount;
}

// The slot of `texture` in the last batch, taking a free slot if it is new
// there; a new batch starts at `first` when the last one has no room left
// (or does not end where these vertices begin).
int GlRenderer::SlotFor(std::vector<Batch>& batches, unsigned texture, std::uint32_t first) {
  if (!batches.empty() && batches.back().first + batches.back().count == first) {
    Batch& b = batches.back();
    for (int s = 0; s < b.textureCount; ++s)
      if (b.textures[s] == texture) return s;
    if (b.textureCount < kTextureSlots) {
      b.textures[b.textureCount] = texture;
      return b.textureCount++;
    }
  }
  Batch& b = batches.emplace_back();
  b.textures[0] = texture;
  b.textureCount = 1;
  b.first = first;
  b.count = 0;
  return 0;
}

void GlRenderer::DrawBatches(const std::vector<Batch>& batches, const float* matrix) {
  const Program* current = nullptr;
  for (const Batch& b : batches) {
    const Program* program = &programs_[0];
    for (std::size_t v = 0; kVariantSlots[v] < b.textureCount; ++v) program = &programs_[v + 1];
    if (program != current) {
      current = program;
      glUseProgram(program->id);
      glUniformMatrix4fv(program->matrix, 1, GL_FALSE, matrix);
    }
    // Units keep their textures from the batch before; only changes are
    // bound, the last unit touched being left active.
    for (int s = 0; s < b.textureCount; ++s) {
      if (bound_[s] == b.textures[s]) continue;
      glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + s));
      glBindTexture(GL_TEXTURE_2D, b.textures[s]);
      bound_[s] = b.textures[s];
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    ++drawCalls_;
  }
}

void GlRenderer::Present(const DrawList& list) {
  drawCalls_ = 0;
  vertices_.clear();
  worldBatches_.clear();
  overlayBatches_.clear();
  for (std::uint32_t i : list.order) AppendItem(list, list.world[i], worldBatches_);
  for (const DrawItem& item : list.overlay) AppendItem(list, item, overlayBatches_);

  const int w = window_.Width(), h = window_.Height();
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GpuVertex)), vertices_.data(),
               GL_STREAM_DRAW);
  // Texture uploads between frames bind on whatever unit is active, so
  // nothing bound before is trusted.
  for (unsigned& t : bound_) t = 0;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  // Under a drawing cap the frame is drawn smaller and stretched at the end.
  const GlDrawingCap::Size drawn = cap_.Begin(w, h, screen_.maxDrawWidth, screen_.maxDrawHeight);
  const int dw = drawn.width, dh = drawn.height;
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, dw, dh);
  glClearColor(margin_.r, margin_.g, margin_.b, margin_.a);
  glClear(GL_COLOR_BUFFER_BIT);

  bool first = true;
  for (const CameraPass& pass : list.passes) {
    // The viewport may reach past the window (a view kept at 16:9 on a
    // wider screen); clearing is cut to the window by the scissor.
    int vx = static_cast<int>(std::lround(pass.pixelRect.x * drawn.scale));
    int vy = static_cast<int>(std::lround(pass.pixelRect.y * drawn.scale));
    int vw = static_cast<int>(std::lround(pass.pixelRect.width * drawn.scale));
    int vh = static_cast<int>(std::lround(pass.pixelRect.height * drawn.scale));
    if (vw <= 0 || vh <= 0) continue;
    glViewport(vx, vy, vw, vh);
    int sx = std::max(0, vx), sy = std::max(0, vy);
    int sw = std::min(dw, vx + vw) - sx, sh = std::min(dh, vy + vh) - sy;
    if (sw <= 0 || sh <= 0) continue;
    glEnable(GL_SCISSOR_TEST);
    glScissor(sx, sy, sw, sh);
    if (pass.clear == CameraClear::kSolidColor) {
      ColorF c = pass.clearColor;
      glClearColor(c.r, c.g, c.b, c.a);
      glClear(GL_COLOR_BUFFER_BIT);
      // The first camera to clear the whole window leaves its colour in the
      // parts no camera draws later on: once it is gone (the match's
      // background camera lives 2 s), the bars beside a fitted view keep it.
      if (first && sx == 0 && sy == 0 && sw == dw && sh == dh) margin_ = c;
    }
    first = false;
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
  GLuint tex = MakeRgbaTexture(width, height, data.data());
  int id = nextTexture_++;
  textures_[id] = tex;
  return TextureId{id};
}

void GlRenderer::UpdateTexture(TextureId texture, int x, int y, int width, int height, const std::uint8_t* rgba) {
  auto it = textures_.find(texture.id);
  if (it == textures_.end() || !rgba || width <= 0 || height <= 0) return;
  std::vector<std::uint8_t> data = Premultiplied(width, height, rgba);
  glBindTexture(GL_TEXTURE_2D, it->second);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, data.data());
}

void GlRenderer::DestroyTexture(TextureId texture) {
  auto it = textures_.find(texture.id);
  if (it == textures_.end()) return;
  glDeleteTextures(1, &it->second);
  textures_.erase(it);
}

void GlRenderer::RequestResolution(int width, int height, bool fullScreen) {
  window_.SetFullScreen(fullScreen);
  if (!fullScreen) window_.SetSize(width, height);
  screen_.SetSize(window_.Width(), window_.Height());
  screen_.fullScreen = window_.FullScreen();
}

}  // namespace engine
