#include "app/startup_trace.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Seconds since the system started, on the clock /proc/self/stat counts in.
double BootSeconds() {
  timespec t{};
  clock_gettime(CLOCK_BOOTTIME, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The process's start in the same seconds; 0 when it cannot be read. Its
// 22nd field, after the name in parentheses (which may hold spaces).
double ProcessStart() {
  std::ifstream in("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i)
    if (i == 22) return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return 0;
}

}  // namespace

void StartupTrace::Mark(const std::string& step) { steps_.push_back({step, BootSeconds()}); }

void StartupTrace::Print(const std::string& detail) const {
  if (!on_) return;
  const double start = ProcessStart();
  double before = 0;
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    const double at = steps_[i].seconds - start;
    const bool last = i + 1 == steps_.size();
    std::printf("startup: %7.1f ms  %-30s +%.1f%s%s\n", at * 1e3, steps_[i].name.c_str(), (at - before) * 1e3,
                last && !detail.empty() ? "  " : "", last ? detail.c_str() : "");
    before = at;
  }
  std::fflush(stdout);
}
