// The game's --trace-startup: the time from the process's start to each step
// of the start-up, printed on standard output when the first frame has been
// shown, one line a step:
//   startup: 41.2 ms  main entered (libraries loaded)            +41.2
//   startup: 58.0 ms  content loaded                             +16.8
// The process's start is read from the system (/proc/self/stat), to its
// clock tick of 10 ms; the steps after it on the steady clock.
#pragma once

#include <string>
#include <vector>

class StartupTrace {
 public:
  // Notes the time of a step (a clock read, trace on or off).
  void Mark(const std::string& step);
  void SetOn(bool on) { on_ = on; }
  bool On() const { return on_; }
  // Prints the steps noted so far, with `detail` after the last one, when
  // the trace is on.
  void Print(const std::string& detail) const;

 private:
  bool on_ = false;
  struct Step {
    std::string name;
    double seconds;  // on the clock the process's start is read on
  };
  std::vector<Step> steps_;
};
