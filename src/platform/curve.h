// An authored easing curve: progress as a function of the fraction of time
// elapsed, given by keys with Hermite tangents (the usual animation-curve
// form). Used as a tween easing and loaded from content files as
//   {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...]}
#pragma once

#include <vector>

struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

struct AnimationCurve {
  std::vector<CurveKey> keys;  // sorted by time

  // The value at time t: clamped to the first and last keys outside them,
  // cubic Hermite between neighbouring keys. An empty curve is linear (t).
  float Evaluate(float t) const {
    if (keys.empty()) return t;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    std::size_t i = 1;
    while (i < keys.size() && keys[i].time < t) ++i;
    const CurveKey& a = keys[i - 1];
    const CurveKey& b = keys[i];
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float s = (t - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
  }
};
