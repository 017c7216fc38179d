// What the web build's C++ library (libc++ 13) lacks of C++20 and the code
// uses, given to every source of the web build (-include); the desktop's
// standard library has all of it.
#pragma once

#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

// from_chars for double in its general format: an optional minus, then
// digits with an optional point and exponent, or inf / nan; no plus, no
// spaces, no hexadecimal. strtod does the conversion (correctly rounded, as
// from_chars is) on the part that has that form.
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  if (p == last || !(*p == '.' || (*p >= '0' && *p <= '9') || *p == 'i' || *p == 'I' || *p == 'n' || *p == 'N'))
    return {first, errc::invalid_argument};
  if (last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) last = p + 1;  // the 0 alone
  string text(first, last);
  errno = 0;
  char* end = nullptr;
  const double v = strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE) return {stop, errc::result_out_of_range};
  value = v;
  return {stop, errc()};
}

}  // namespace std
#endif
