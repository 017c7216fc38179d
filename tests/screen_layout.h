// What a player sees of the interface on the screen shown, for the layout
// checks of every screen at every window shape.
//
// The controls shown are the buttons and sliders active in the scene shown
// whose group lets them be seen (alpha above 0), that reach into the screen
// (the interface parks the controls of other moments wholly off it) and
// that no other layer covers: a press at the centre of one that stands on
// the screen reaches it (a window's veil covers the menu behind it, so
// those controls are not counted). A check names the parts that must be
// shown besides: those count wherever they stand, so one left off the
// screen fails.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/ui/ui_system.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace screen_layout {

struct Part {
  const SceneObject* object;
  std::string name;
  float left, bottom, right, top;
};

inline Part PartOf(const RectTransform& rect) {
  const auto c = rect.ScreenCorners();
  float left = c[0].x, right = c[0].x, bottom = c[0].y, top = c[0].y;
  for (Vec2 p : c) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  return {&rect.Object(), rect.Object().Name(), left, bottom, right, top};
}

inline bool Inside(const SceneObject& o, const SceneObject& ancestor) {
  for (const SceneObject* p = &o; p; p = p->Parent())
    if (p == &ancestor) return true;
  return false;
}

inline std::vector<Part> ShownControls() {
  engine::UiSystem& ui = engine::Runtime::Current().Get<engine::UiSystem>();
  ui.Layout();
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  std::vector<Part> out;
  for (const auto& object : SceneManager::ActiveScene().Objects()) {
    if (!object->ActiveInHierarchy() || CanvasGroup::AlphaAt(*object) <= 0) continue;
    if (!object->GetComponent<Button>() && !object->GetComponent<Slider>()) continue;
    const RectTransform* rect = object->GetComponent<RectTransform>();
    if (!rect) continue;
    const Part part = PartOf(*rect);
    if (part.right <= 0 || part.top <= 0 || part.left >= w || part.bottom >= h) continue;
    const Vec2 centre{(part.left + part.right) / 2, (part.bottom + part.top) / 2};
    if (centre.x >= 0 && centre.y >= 0 && centre.x <= w && centre.y <= h) {
      const Graphic* g = ui.HitTest(centre);
      if (g && !Inside(g->Object(), *object)) continue;  // behind another layer
    }
    // A control inside another (a closed level's or map's lock, which takes
    // its presses) is part of that one.
    bool inner = false;
    for (const SceneObject* p = object->Parent(); p && !inner; p = p->Parent())
      inner = p->GetComponent<Button>() || p->GetComponent<Slider>();
    if (inner) continue;
    out.push_back(part);
  }
  return out;
}

// Every part wholly on the screen, and no two overlapping (half a pixel of
// rounding allowed).
inline void ExpectWholeAndApart(const std::vector<Part>& parts, const std::string& state) {
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  constexpr float kSlack = 0.5f;
  for (const Part& p : parts)
    EXPECT_TRUE(p.left >= -kSlack && p.bottom >= -kSlack && p.right <= w + kSlack && p.top <= h + kSlack)
        << state << ": " << p.name << " is not whole on the " << w << " x " << h << " screen: " << p.left << ", "
        << p.bottom << " to " << p.right << ", " << p.top;
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      const Part& a = parts[i];
      const Part& b = parts[j];
      const bool overlap = a.left < b.right - kSlack && b.left < a.right - kSlack && a.bottom < b.top - kSlack &&
                           b.bottom < a.top - kSlack;
      EXPECT_FALSE(overlap) << state << ": " << a.name << " and " << b.name << " overlap";
    }
}

// The named parts (the controls that must be shown, and balances and
// panels, elements that are not controls; none holding another) and the
// other controls shown, all whole and apart.
inline void ExpectScreenWholeAndApart(const std::string& state, const std::vector<std::string>& named) {
  std::vector<Part> parts;
  for (const std::string& name : named) {
    SceneObject* o = SceneManager::ActiveScene().Find(name);
    ASSERT_TRUE(o && o->ActiveInHierarchy()) << state << ": " << name << " is not shown";
    parts.push_back(PartOf(*o->GetComponent<RectTransform>()));
  }
  const std::size_t listed = parts.size();
  for (const Part& p : ShownControls())
    if (std::none_of(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(listed),
                     [&p](const Part& q) { return q.object == p.object; }))
      parts.push_back(p);
  ExpectWholeAndApart(parts, state);
}

}  // namespace screen_layout
