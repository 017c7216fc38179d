/* glibc's internal math_private.h, reduced to what the flt-32 files use. */
#ifndef TIRACHINAS_GLIBC_MATH_PRIVATE_H
#define TIRACHINAS_GLIBC_MATH_PRIVATE_H
#include <errno.h>
#include <stdint.h>
#include <string.h>

#define attribute_hidden
#define __glibc_likely(c) __builtin_expect(!!(c), 1)
#define __glibc_unlikely(c) __builtin_expect(!!(c), 0)
#define __set_errno(e) (errno = (e))

#define GET_FLOAT_WORD(i, d) \
  do {                       \
    float f_ = (d);          \
    uint32_t u_;             \
    memcpy(&u_, &f_, 4);     \
    (i) = u_;                \
  } while (0)
#define SET_FLOAT_WORD(d, i) \
  do {                       \
    uint32_t u_ = (i);       \
    float f_;                \
    memcpy(&f_, &u_, 4);     \
    (d) = f_;                \
  } while (0)

float __kernel_tanf(float x, float y, int iy);
float __atanf(float x);
float __expm1f(float x);
float __ieee754_atan2f(float y, float x);
#endif
