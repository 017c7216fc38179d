// Which collision layers meet: a symmetric 32 x 32 table of bits, every pair
// meeting until told otherwise. Row `a` is the mask of the layers that layer
// `a` meets, so a lookup is one shift. Layers outside 0..31 meet nothing and
// cannot be set.
#pragma once

#include <array>
#include <cstdint>

#include "platform/physics.h"

namespace engine {

class LayerMatrix {
 public:
  LayerMatrix() { rows_.fill(Physics::kAllLayers); }

  static bool Valid(int layer) { return layer >= 0 && layer < Physics::kLayerCount; }

  bool Collide(int a, int b) const {
    return Valid(a) && Valid(b) && ((rows_[static_cast<unsigned>(a)] >> static_cast<unsigned>(b)) & 1u) != 0;
  }

  // Returns whether the table changed.
  bool Set(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b) || Collide(a, b) == collide) return false;
    auto& rowA = rows_[static_cast<unsigned>(a)];
    auto& rowB = rows_[static_cast<unsigned>(b)];
    if (collide) {
      rowA |= Physics::LayerBit(b);
      rowB |= Physics::LayerBit(a);
    } else {
      rowA &= ~Physics::LayerBit(b);
      rowB &= ~Physics::LayerBit(a);
    }
    return true;
  }

 private:
  std::array<std::uint32_t, Physics::kLayerCount> rows_;
};

}  // namespace engine
