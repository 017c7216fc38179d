#include "engine/tween/easing.h"

namespace engine {

float ApplyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::kLinear: return t;
    case Ease::kInQuad: return t * t;
    case Ease::kInOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::kDefault:
    case Ease::kOutQuad: break;
  }
  return t * (2 - t);
}

}  // namespace engine
