/* atan2f over glibc's __ieee754_atan2f, as glibc's own wrapper does (it only
   adds errno for an underflow). */
#include <math.h>
#include "math_private.h"

float atan2f(float y, float x) {
  float z = __ieee754_atan2f(y, x);
  if (z == 0 && y != 0 && isfinite(x)) errno = ERANGE;
  return z;
}
