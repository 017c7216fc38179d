// The interface widgets, gathered: elements and canvases (ui_rect.h), images
// and labels (ui_graphics.h), buttons and sliders (ui_controls.h) and groups
// (ui_group.h).
//
// A typical tree: a root object with a Canvas; under it objects each with a
// RectTransform and an Image or Text, some with a Button or Slider or a
// CanvasGroup. Every interface object needs a RectTransform (a Canvas is
// one), added before its graphic or control.
//
// Each frame the interface, in the input phase, lays out and hit-tests the
// pointer presses, releases and drags and runs the controls' listeners; in
// the drawing phase it draws every canvas after the world: canvases by
// sorting order, within one canvas depth first, a parent before its
// children, children in sibling order. Hit-testing takes the reverse order:
// the last drawn is the first hit.
#pragma once

#include "platform/ui_controls.h"
#include "platform/ui_graphics.h"
#include "platform/ui_group.h"
#include "platform/ui_rect.h"
