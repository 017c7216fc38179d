// The frame's draw list: everything the drawing phase hands to a backend,
// backend-agnostic and inspectable (the headless backend keeps it for tests:
// which sprite is drawn where, with which colour, alpha and dissolve).
//
// Two parts:
//   world    items appended by the scene's drawables (platform/drawable.h),
//            vertices in world units; every camera pass draws all of them in
//            `order` (already sorted by sorting order, then scene order);
//   overlay  screen-space items drawn after every camera, in the order they
//            were submitted: the interface widgets. Vertices are screen
//            pixels, origin bottom-left, y up.
// Vertices and indices of both parts live in the same arrays; an item names
// its range. Indices are absolute (into `vertices`), triangles.
//
// Images: an item draws either a sprite of the asset registry (uv 0..1 spans
// the sprite once; values beyond repeat it) or a texture made at run time
// with RenderSystem::CreateTexture (uv 0..1 spans the texture), or neither
// (plain colour).
//
// Submitting from the interface: register an overlay source with
// RenderSystem::AddOverlaySource; it runs once per frame in the drawing
// phase, after the world items are gathered, and calls AddOverlayQuad /
// AddOverlayText. Do not keep pointers into the list across frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/math.h"

class SceneObject;
class Component;

namespace engine {

// A texture made at run time (a glyph page, a rendered text); -1 is none.
struct TextureId {
  std::int32_t id = -1;
  constexpr bool IsValid() const { return id >= 0; }
  constexpr bool operator==(const TextureId&) const = default;
};

struct DrawVertex {
  Vec3 position;
  Vec2 uv;
  ColorRgba8 color;
};

// A colour as four bytes, each channel clamped to 0..1 first.
ColorRgba8 ToColorBytes(ColorF c);

enum class DrawKind : std::uint8_t { kSprite, kTrail, kParticles, kTerrainFill, kTerrainEdge, kQuad };

struct DrawItem {
  DrawKind kind = DrawKind::kSprite;
  const SceneObject* object = nullptr;  // the world item's object
  const void* source = nullptr;         // the submitting component or widget
  int sortingOrder = 0;
  SpriteRef sprite;
  TextureId texture;
  MaterialRef material;
  float dissolve = 1;  // 1 shown, 0 dissolved away (from the material)
  ColorF color{};      // the tint the vertices carry (for inspection)
  Vec3 position;       // the object's (or quad's centre) position
  Vec2 size;           // world (or pixel) size of a sprite or quad
  float rotation = 0;
  std::uint32_t firstVertex = 0, vertexCount = 0;
  std::uint32_t firstIndex = 0, indexCount = 0;
};

// One camera's share of the frame.
struct CameraPass {
  const Camera* camera = nullptr;
  float depth = 0;
  RectF pixelRect;  // may reach outside the window
  CameraClear clear = CameraClear::kSolidColor;
  ColorF clearColor{};
  bool drawsWorld = true;  // culling mask not 0
  float viewProjection[16] = {};
};

// A text as the interface shows it, for inspection; the glyphs themselves
// are drawn by the quads the text facility submits.
struct OverlayText {
  std::string text;
  RectF rect;  // screen pixels
  ColorF color{};
  const void* source = nullptr;
};

// A screen-space quad: corners counter-clockwise from bottom-left, with the
// image coordinates at each corner.
struct OverlayQuad {
  Vec2 corners[4];
  Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SpriteRef sprite;
  TextureId texture;
  ColorF color{};
  const void* source = nullptr;
  MaterialRef material;
};

class DrawList {
 public:
  std::vector<CameraPass> passes;    // by depth
  std::vector<DrawItem> world;       // in gathering order
  std::vector<std::uint32_t> order;  // indices into `world`, drawing order
  std::vector<DrawItem> overlay;     // drawing order
  std::vector<OverlayText> texts;
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  int screenWidth = 0, screenHeight = 0;

  void Clear();

  // ---- world submission (drawables) ----
  // Starts a world item; the vertices and indices added until the next Begin
  // belong to it. Returns it for filling in.
  DrawItem& BeginWorldItem(DrawKind kind, const Component& source, int sortingOrder);
  std::uint32_t AddVertex(const DrawVertex& v);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Two triangles over four vertices given counter-clockwise.
  void AddQuadIndices(std::uint32_t first);

  // ---- overlay submission (widgets) ----
  void AddOverlayQuad(const OverlayQuad& quad);
  // An axis-aligned rectangle showing the uv rectangle `uv` (x, y, w, h).
  void AddOverlayRect(RectF rect, SpriteRef sprite, ColorF color, const void* source, RectF uv = {0, 0, 1, 1});
  void AddOverlayText(OverlayText text) { texts.push_back(std::move(text)); }

  // ---- inspection ----
  // The world items in drawing order.
  std::vector<const DrawItem*> WorldInOrder() const;
  // The first world item drawn for this sprite (nullptr if none).
  const DrawItem* FindSprite(SpriteRef sprite) const;
  const DrawItem* FindBySource(const void* source) const;

 private:
  DrawItem* open_ = nullptr;
};

}  // namespace engine
