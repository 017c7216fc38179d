// Easing: maps the fraction of a pass elapsed (0 to 1) to the fraction of the
// way from the start value to the end value. Every built-in easing gives
// exactly 0 at 0 and exactly 1 at 1; an authored curve gives what its keys say.
#pragma once

#include "platform/curve.h"
#include "platform/tween.h"

namespace engine {

// kDefault is the out-quad.
float ApplyEase(Ease ease, float t);

// With a curve, the curve decides; otherwise the named easing.
inline float ApplyEase(Ease ease, const AnimationCurve* curve, float t) {
  return curve ? curve->Evaluate(t) : ApplyEase(ease, t);
}

}  // namespace engine
