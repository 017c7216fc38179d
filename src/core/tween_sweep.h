// The tween sweep shared by restart, next level and exit: every running tween
// that carries none of the protected identifiers (core/tween_ids.h) jumps to
// its end value, runs its completion callback and is killed; tweens with
// endless loops are killed without completing. Protected tweens run on.
//
// Call it from the main thread, outside a tween's own callback if possible
// (inside one it still works: the tween facility sweeps what the callbacks
// start as well).
#pragma once

void TweenSweep();
