#include "menu/grid_layout.h"

#include <algorithm>

#include "platform/ui_rect.h"

void GridLayout::Arrange() {
  const int count = Object().ChildCount();
  if (count == 0 || columns < 1) return;
  const int cols = std::min(columns, count);
  const int rows = (count + columns - 1) / columns;
  const Vec2 step = cell + spacing;
  const Vec2 first{-(cols - 1) * step.x / 2, (rows - 1) * step.y / 2};
  for (int i = 0; i < count; ++i) {
    auto* rect = Object().Child(i)->GetComponent<RectTransform>();
    if (rect == nullptr) continue;
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(
        {first.x + static_cast<float>(i % columns) * step.x, first.y - static_cast<float>(i / columns) * step.y});
  }
}
