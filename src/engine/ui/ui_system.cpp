#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/render/render_system.h"
#include "engine/scene/component_cast.h"
#include "engine/ui/text_renderer.h"
#include "platform/ui.h"

namespace engine {
namespace {

// An inactive object hides its whole subtree. An object's graphics go in before its children's, so
// children draw over their parents.
void Walk(SceneObject& object, std::vector<Graphic*>& out) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& c : object.Components()) {
    if (auto* g = CastComponent<Graphic>(c.get()); g && g->Enabled()) out.push_back(g);
    // Resolves a control's default target so its tint shows from the start.
    if (auto* s = CastComponent<Selectable>(c.get())) s->TargetGraphic();
  }
  for (SceneObject* child : object.Children()) Walk(*child, out);
}

// Skips the same inactive subtrees as Walk, so the elements Walk collects afterwards have been
// synced.
void SyncTree(SceneObject& object) {
  if (!object.ActiveInHierarchy()) return;
  if (auto* rect = FindComponent<RectTransform>(object)) rect->Sync();
  for (SceneObject* child : object.Children()) SyncTree(*child);
}

// `corners`: the image's rectangle on the screen; some of it shows (a fill
// above 0, a colour not transparent).
void AppendImage(DrawList& list, const Image& image, ColorF color, std::array<Vec2, 4> corners) {
  float fill = image.FillAmount();
  RectF uv{0, 0, 1, 1};
  if (fill < 1) {
    // The kept part of the rectangle is a sub-rectangle with the same share
    // of the image, so the picture is cut rather than squeezed.
    bool fromEnd = image.Origin() == FillOrigin::kEnd;
    // Horizontal fill 0.25 from the start pulls the right corners in to a quarter of the width,
    // with u from 0 to 0.25. From the end the left corners move to three quarters, with u from
    // 0.75 to 1.
    auto cut = [&](int a, int b, int c, int d) {
      // a->b and d->c run along the fill direction.
      Vec2 pa = corners[a], pb = corners[b], pc = corners[c], pd = corners[d];
      if (!fromEnd) {
        corners[b] = Lerp(pa, pb, fill);
        corners[c] = Lerp(pd, pc, fill);
      } else {
        corners[a] = Lerp(pb, pa, fill);
        corners[d] = Lerp(pc, pd, fill);
      }
    };
    if (image.Fill() == FillMethod::kHorizontal) {
      cut(0, 1, 2, 3);
      uv = fromEnd ? RectF{1 - fill, 0, fill, 1} : RectF{0, 0, fill, 1};
    } else {
      // Corners 0 to 3 and 1 to 2 run upwards, so the same cut works along the height.
      cut(0, 3, 2, 1);
      uv = fromEnd ? RectF{0, 1 - fill, 1, fill} : RectF{0, 0, 1, fill};
    }
  }
  OverlayQuad quad;
  for (int i = 0; i < 4; ++i) quad.corners[i] = corners[static_cast<std::size_t>(i)];
  quad.uvs[0] = {uv.x, uv.y};
  quad.uvs[1] = {uv.x + uv.width, uv.y};
  quad.uvs[2] = {uv.x + uv.width, uv.y + uv.height};
  quad.uvs[3] = {uv.x, uv.y + uv.height};
  quad.sprite = image.Sprite();
  quad.color = color;
  quad.source = &image;
  list.AddOverlayQuad(quad);
}

}  // namespace

UiSystem::UiSystem() : self_(std::make_shared<UiSystem*>(this)) {}

// An overlay callback that has locked the pointer then finds null instead of a destroyed module.
UiSystem::~UiSystem() { *self_ = nullptr; }

void UiSystem::SetGlyphSource(std::unique_ptr<GlyphSource> source) {
  // The old renderer's destructor does not give its atlas back, so this has to happen before it is
  // replaced.
  if (text_) text_->ReleaseTexture();
  text_ = source ? std::make_unique<TextRenderer>(std::move(source)) : nullptr;
}

void UiSystem::ConnectToRenderer() {
  // Registers once only; a second source would append every widget twice in a frame.
  if (connected_) return;
  RenderSystem* render = CurrentRenderSystem();
  if (!render) return;
  connected_ = true;
  // The callback holds no ownership, so it does nothing once the module is gone.
  std::weak_ptr<UiSystem*> weak = self_;
  render->AddOverlaySource([weak](DrawList& list) {
    if (auto self = weak.lock(); self && *self) (*self)->AppendTo(list);
  });
}

void UiSystem::InputPhase() { ConnectToRenderer(); }
void UiSystem::DrawPhase() { ConnectToRenderer(); }

std::vector<Canvas*> UiSystem::Canvases() const {
  std::vector<Canvas*> out;
  if (!Runtime::HasCurrent()) return out;
  for (SceneObject* root : SceneManager::ActiveScene().Roots()) {
    if (!root->ActiveInHierarchy()) continue;
    Canvas* canvas = nullptr;
    for (const auto& c : root->Components())
      if ((canvas = CastComponent<Canvas>(c.get()))) break;
    if (canvas && canvas->Enabled()) out.push_back(canvas);
  }
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  return out;
}

void UiSystem::Layout() {
  for (Canvas* canvas : Canvases()) SyncTree(canvas->Object());
}

std::vector<Graphic*> UiSystem::DrawOrder() {
  std::vector<Graphic*> out;
  for (Canvas* canvas : Canvases()) Walk(canvas->Object(), out);
  return out;
}

// Every element is laid out first, so each test reads its rectangle as it
// stands.
Graphic* UiSystem::HitTest(Vec2 screen) {
  Layout();
  std::vector<Graphic*> order = DrawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Graphic* g = *it;
    // Such a graphic lets the pointer through to whatever lies beneath it.
    if (!g->RaycastTarget() || !CanvasGroup::BlocksRaycastsAt(g->Object())) continue;
    RectTransform* rect = g->Rect();
    if (rect && rect->LaidOutContains(screen)) return g;
  }
  return nullptr;
}

// The nearest enabled control on the object or its ancestors wins, so a press on a button's label
// reaches the button.
Selectable* UiSystem::ControlFor(const Graphic& graphic) {
  for (SceneObject* o = &graphic.Object(); o; o = o->Parent())
    for (const auto& c : o->Components())
      if (auto* s = CastComponent<Selectable>(c.get()); s && s->Enabled()) return s;
  return nullptr;
}

bool UiSystem::IsOver(const Selectable& control, Vec2 screen) {
  Graphic* g = HitTest(screen);
  return g && ControlFor(*g) == &control;
}

bool UiSystem::BlocksPointer(Vec2 screen) { return HitTest(screen) != nullptr; }

bool UiSystem::OwnsPointer(int pointerId) const { return presses_.count(pointerId) != 0; }

bool UiSystem::PointerDown(int pointerId, Vec2 screen) {
  Graphic* g = HitTest(screen);
  if (!g) return false;
  Selectable* control = ControlFor(*g);
  // The press is still taken, with no control, so an unusable button does not let it through to
  // the scene.
  if (control && !control->IsUsable()) control = nullptr;
  // Recorded before the control runs: a slider calls its listeners inside PointerDown, and if one
  // frees the control, BeforeFreeComponent must find this entry.
  presses_[pointerId] = control;
  if (control) control->PointerDown(screen);
  return true;
}

void UiSystem::PointerMove(int pointerId, Vec2 screen) {
  auto it = presses_.find(pointerId);
  if (it == presses_.end() || !it->second) return;
  Selectable* control = it->second;
  // The control may have dropped the press since, as SetInteractable(false) does; its drags and
  // release are then ignored.
  if (!control->IsPressed()) return;
  control->PointerDrag(screen, IsOver(*control, screen));
}

void UiSystem::PointerUp(int pointerId, Vec2 screen) {
  auto it = presses_.find(pointerId);
  if (it == presses_.end()) return;
  Selectable* control = it->second;
  // Erased first, because a click listener may change the presses; during the listener the pointer
  // is no longer owned.
  presses_.erase(it);
  if (!control || !control->IsPressed()) return;
  control->PointerUp(screen, IsOver(*control, screen));
}

void UiSystem::BeforeFreeComponent(Component& component) {
  for (auto& [id, control] : presses_)
    if (control == &component) control = nullptr;
}

void UiSystem::AppendTo(DrawList& list) {
  // Layout and DrawOrder in one pass over the canvases: finding them walks
  // every root of the scene. Every element drawn is then laid out, so its
  // corners are read as they stand.
  const std::vector<Canvas*> canvases = Canvases();
  for (Canvas* canvas : canvases) SyncTree(canvas->Object());
  std::vector<Graphic*> order;
  for (Canvas* canvas : canvases) Walk(canvas->Object(), order);
  for (Graphic* g : order) {
    ColorF color = g->DrawnColor();
    if (auto* image = CastComponent<Image>(g)) {
      RectTransform* rect = image->Rect();
      if (rect && image->FillAmount() > 0 && color.a > 0) AppendImage(list, *image, color, rect->LaidOutCorners());
    } else if (auto* text = CastComponent<::Text>(g)) {
      RectTransform* rect = text->Rect();
      if (!rect) continue;
      std::array<Vec2, 4> c = rect->LaidOutCorners();
      float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
      for (Vec2 p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
      }
      list.AddOverlayText({text->String(), {x0, y0, x1 - x0, y1 - y0}, color, text});
      if (text_ && color.a > 0) text_->Append(list, *text, color);
    }
  }
}

}  // namespace engine
