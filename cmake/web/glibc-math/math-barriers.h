/* glibc's math barriers: they keep the compiler from folding away a
   computation whose floating-point exceptions matter; the values are the
   same without them. */
#define math_opt_barrier(x) ({ __typeof(x) x_ = (x); __asm__("" : "+r"(x_)); x_; })
#define math_force_eval(x) ({ __typeof(x) x_ = (x); __asm__ volatile("" : : "r"(x_)); })
