// The interface facility: lays out the canvases, hit-tests the pointer,
// runs buttons and sliders, and draws the widgets after the world.
//
// Pointer input comes from the input facility, which calls PointerDown /
// PointerMove / PointerUp from its input phase for every touch or mouse
// press it reads, before it looks at the scene: a press that PointerDown
// takes (it returns true) must not reach the scene, and neither must the
// moves and the release of that pointer (OwnsPointer tells). Listeners run
// inside these calls (platform/ui_controls.h says what they may do).
//
// Drawing: the module adds an overlay source to the drawing facility the
// first time a phase of it runs with one present; each frame it lays out
// and appends, canvas by canvas (sorting order, then creation), every
// graphic depth first, parents before children in sibling order. Images
// become overlay quads; labels become text records (always) and glyph quads
// (when a glyph source is set: the windowed backend sets one).
//
// Ownership: the runtime owns the module; the module owns its glyph source.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/runtime.h"
#include "engine/ui/glyph_source.h"
#include "platform/math.h"

class Canvas;
class Graphic;
class Selectable;

namespace engine {

class TextRenderer;

class UiSystem : public FrameModule {
 public:
  UiSystem();
  ~UiSystem() override;

  // True when the point is over a graphic that catches the pointer; the
  // press then belongs to the interface.
  bool PointerDown(int pointerId, Vec2 screen);
  void PointerMove(int pointerId, Vec2 screen);
  void PointerUp(int pointerId, Vec2 screen);
  // True between a PointerDown that returned true and its PointerUp.
  bool OwnsPointer(int pointerId) const;
  // Whether a press at this point would be taken (nothing is run).
  bool BlocksPointer(Vec2 screen);

  // The topmost graphic that catches the pointer at the point, or nullptr.
  Graphic* HitTest(Vec2 screen);
  // The control a press on this graphic goes to, or nullptr.
  static Selectable* ControlFor(const Graphic& graphic);
  // Enabled canvases on active root objects of the active scene, in drawing order.
  std::vector<Canvas*> Canvases() const;
  // Every graphic that is drawn, in drawing order (after a layout).
  std::vector<Graphic*> DrawOrder();
  // Fits the canvases to the screen and brings every element's place up to date.
  void Layout();
  // Appends the widgets to a draw list (the overlay source does it each frame).
  void AppendTo(DrawList& list);

  void SetGlyphSource(std::unique_ptr<GlyphSource> source);
  TextRenderer* Glyphs() const { return text_.get(); }

  void InputPhase() override;
  void DrawPhase() override;
  void BeforeFreeComponent(Component& component) override;

 private:
  void ConnectToRenderer();
  bool IsOver(const Selectable& control, Vec2 screen);

  std::map<int, Selectable*> presses_;  // pointer id -> control (or nullptr: taken, no control)
  std::unique_ptr<TextRenderer> text_;
  // Shared with the overlay source, which may outlive this module.
  std::shared_ptr<UiSystem*> self_;
  bool connected_ = false;
};

}  // namespace engine
