/* The public name of each function: sinf for __sinf and so on. */
#define libm_alias_float(from, to) __typeof(from##f) to##f __attribute__((alias(#from "f")));
