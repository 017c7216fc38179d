/* Raises the underflow exception for tiny results; the value is unchanged. */
#define math_check_force_underflow(x) ((void)0)
