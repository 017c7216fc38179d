// Places the children of an interface element in a grid: `columns` cells a
// row, each `cell` canvas units, `spacing` apart, the whole grid centred on
// the element, rows from the top, children in sibling order. Inactive
// children keep their cell, so a grid whose buttons come and go does not
// shift. Arrange runs at the first frame and at every frame after it; call
// it directly to place children made since.
#pragma once

#include "platform/math.h"
#include "platform/scene.h"

class GridLayout : public Component {
 public:
  int columns = 1;
  Vec2 cell{100, 100};
  Vec2 spacing{0, 0};

  void Arrange();

 protected:
  void OnFirstFrame() override { Arrange(); }
  void OnFrame() override { Arrange(); }
};
