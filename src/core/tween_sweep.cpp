#include "core/tween_sweep.h"

#include "core/tween_ids.h"
#include "platform/tween.h"

void TweenSweep() {
  Tween::CompleteAndKillAllExcept(
      {TweenIds::kReserved0, TweenIds::kReserved1, TweenIds::kCardBarSlide, TweenIds::kSlingshotWobble});
}
