/*
 * Checks which element lies under a point and that this agrees with the order of drawing. Elements
 * are drawn parent before child and sibling after sibling, and the hit test takes the last drawn
 * one that contains the point and catches the pointer. Canvas sorting order, raycast flags, canvas
 * groups and inactive objects each change that answer. The last test turns from finding elements
 * to pointers being owned by the interface.
 */
#include <vector>

#include "engine/render/draw_list.h"
#include "ui_fixture.h"

namespace {

using HitTest = UiTest;

// Returns the names of the drawn objects from back to front. The cast relies on the source of each
// overlay item being a Component.
std::vector<std::string> DrawnNames(engine::UiSystem& ui) {
  engine::DrawList list;
  ui.AppendTo(list);
  std::vector<std::string> names;
  for (const engine::DrawItem& item : list.overlay)
    names.push_back(static_cast<const Component*>(item.source)->Object().Name());
  return names;
}

TEST_F(HitTest, LastDrawnIsHitFirstAndLastSiblingMovesOnTop) {
  RectTransform& back = Element("back", nullptr, {0, 0}, {200, 200});
  RectTransform& front = Element("front", nullptr, {50, 0}, {200, 200});
  // Spans -90 to -70 from the centre, left of `front`, which begins at -50.
  RectTransform& child = Element("child", &back.Object(), {-80, 0}, {20, 20});
  using Names = std::vector<std::string>;
  EXPECT_EQ(DrawnNames(ui), (Names{"back", "child", "front"}));

  Vec2 overlap = kCentre + Vec2{20, 0};
  EXPECT_EQ(&ui.HitTest(overlap)->Object(), &front.Object());
  // The child is drawn over its parent, and is hit where it is not covered.
  EXPECT_EQ(&ui.HitTest(kCentre + Vec2{-80, 0})->Object(), &child.Object());

  // The whole subtree moves: `child` is drawn after `back` and now over `front` as well.
  back.Object().SetAsLastSibling();
  EXPECT_EQ(DrawnNames(ui), (Names{"front", "back", "child"}));
  EXPECT_EQ(&ui.HitTest(overlap)->Object(), &back.Object());
  EXPECT_EQ(ui.HitTest(kCentre + Vec2{500, 500}), nullptr);
}

TEST_F(HitTest, CanvasSortingOrderDecidesBetweenCanvases) {
  SceneObject& topObject = Scene().CreateObject("top canvas");
  Canvas& top = topObject.AddComponent<Canvas>();
  RectTransform& low = Element("low", nullptr, {0, 0}, {100, 100});
  RectTransform& high = Element("high", &topObject, {0, 0}, {100, 100});
  EXPECT_EQ(&ui.HitTest(kCentre)->Object(), &high.Object());
  // Both elements cover the same area, so the canvas order alone decides; at -1 the top canvas is
  // drawn first and lies below.
  top.SetSortingOrder(-1);
  EXPECT_EQ(&ui.HitTest(kCentre)->Object(), &low.Object());
  EXPECT_EQ(DrawnNames(ui), (std::vector<std::string>{"high", "low"}));
}

TEST_F(HitTest, WhatDoesNotCatchThePointerLetsItThrough) {
  RectTransform& back = Element("back", nullptr, {0, 0}, {300, 300});
  RectTransform& glass = Element("glass", nullptr, {0, 0}, {300, 300});
  glass.Object().GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(&ui.HitTest(kCentre)->Object(), &back.Object());

  // A group that does not block raycasts hides its whole subtree from the pointer.
  back.Object().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  EXPECT_EQ(ui.HitTest(kCentre), nullptr);
  EXPECT_FALSE(ui.BlocksPointer(kCentre));

  // Labels do not catch the pointer unless asked to.
  RectTransform& label = Element("label", nullptr, {0, 0}, {300, 300}, false);
  label.Object().AddComponent<Text>().SetText("hi");
  EXPECT_EQ(ui.HitTest(kCentre), nullptr);
  label.Object().GetComponent<Text>()->SetRaycastTarget(true);
  EXPECT_EQ(&ui.HitTest(kCentre)->Object(), &label.Object());

  // Inactive objects are neither drawn nor hit.
  label.Object().SetActive(false);
  EXPECT_EQ(ui.HitTest(kCentre), nullptr);
}

TEST_F(HitTest, PressOnAnyCatchingGraphicIsTakenFromTheScene) {
  // A plain panel with no control on it still takes the press, and owns the pointer until its
  // release.
  Element("panel", nullptr, {0, 0}, {300, 300});
  EXPECT_TRUE(ui.PointerDown(1, kCentre));
  EXPECT_TRUE(ui.OwnsPointer(1));
  ui.PointerUp(1, kCentre);
  EXPECT_FALSE(ui.OwnsPointer(1));
  EXPECT_FALSE(ui.PointerDown(2, kCentre + Vec2{400, 0}));
  EXPECT_FALSE(ui.OwnsPointer(2));
}

}  // namespace
