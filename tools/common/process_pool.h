// Jobs run in worker processes forked from the calling process, one job at
// a time per worker, so that every core is used while each headless match
// keeps a process of its own (a match's runtime and registries are
// process-wide).
//
// A job and its result are strings. Each worker is a copy of the caller at
// the moment the pool is made, so make the pool before opening any match or
// window, and give each job everything it needs in its text.
//
// Order of things in Run: jobs go to idle workers in order; results are kept
// in job order; `progress` is called in the calling process after each
// result. A worker that dies (a crash, an abort) gives the result
// "!worker died: <why>" for its job and is replaced.
//
// Not thread-safe; use one pool from one thread. The destructor ends the
// workers and waits for them.
#pragma once

#include <sys/types.h>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tools {

class ProcessPool {
 public:
  using Work = std::function<std::string(const std::string& job)>;
  using Progress = std::function<void(std::size_t done, std::size_t total)>;

  // `workers` < 1 means one per core.
  ProcessPool(int workers, Work work);
  ~ProcessPool();
  ProcessPool(const ProcessPool&) = delete;
  ProcessPool& operator=(const ProcessPool&) = delete;

  std::vector<std::string> Run(const std::vector<std::string>& jobs, const Progress& progress = {});
  int Workers() const { return static_cast<int>(workers_.size()); }

  static int Cores();

 private:
  struct Worker {
    pid_t pid = -1;
    int toWorker = -1, fromWorker = -1;
    long job = -1;  // the job it runs, or -1
  };
  Worker Spawn();
  // Closes its pipes and waits for it; returns its wait status.
  int End(Worker& w);

  Work work_;
  std::vector<Worker> workers_;
};

}  // namespace tools
