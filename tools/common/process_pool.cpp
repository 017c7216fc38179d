/*
 * Keeps a set of forked child processes, each joined to the caller by two pipes, and passes
 * strings through them. Run gives idle children one job apiece, then sleeps in poll until an
 * answer or a hang-up arrives. The child's side is the loop inside Spawn: read a job, call the
 * work function, write the result, until the job pipe closes. Send and Receive are two halves of
 * one framing, so they must change together. Worker::job ties a child to its slot in the results.
 */
#include "process_pool.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <thread>

namespace tools {

namespace {

// A pipe may take fewer bytes than offered, so the loop goes on from where the last call stopped;
// a call broken by a signal is tried again.
bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, void* data, std::size_t size) {
  char* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = read(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    // Zero means the other end was closed, perhaps in the middle of a message, and counts as
    // failure just as an error does.
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A message is its length (8 bytes) and its bytes.
bool Send(int fd, const std::string& text) {
  // The length goes out in the machine's own byte order, which is enough because both ends are
  // forks of one program.
  const std::uint64_t size = text.size();
  return WriteAll(fd, &size, sizeof size) && WriteAll(fd, text.data(), text.size());
}

bool Receive(int fd, std::string& text) {
  std::uint64_t size = 0;
  if (!ReadAll(fd, &size, sizeof size)) return false;
  text.resize(size);
  return ReadAll(fd, text.data(), size);
}

std::string Why(int status) {
  if (WIFSIGNALED(status)) return std::string("signal ") + strsignal(WTERMSIG(status));
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  return "unknown";
}

}  // namespace

int ProcessPool::Cores() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

ProcessPool::ProcessPool(int workers, Work work) : work_(std::move(work)) {
  // A worker that died must not take the caller with it when it is written to.
  signal(SIGPIPE, SIG_IGN);
  if (workers < 1) workers = Cores();
  for (int i = 0; i < workers; ++i) workers_.push_back(Spawn());
}

ProcessPool::~ProcessPool() {
  for (Worker& w : workers_) End(w);
}

ProcessPool::Worker ProcessPool::Spawn() {
  int down[2], up[2];
  if (pipe(down) != 0 || pipe(up) != 0) {
    std::perror("process pool: pipe");
    std::exit(1);
  }
  std::fflush(nullptr);  // nothing buffered is printed twice
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("process pool: fork");
    std::exit(1);
  }
  if (pid == 0) {
    // The other workers' pipes were inherited: close them, or a worker's
    // end would never be seen.
    for (Worker& w : workers_)
      if (w.pid >= 0) {
        close(w.toWorker);
        close(w.fromWorker);
      }
    // If the child kept its copy of the writing end, its own Receive would never see the end of
    // the job pipe.
    close(down[1]);
    close(up[0]);
    std::string job;
    while (Receive(down[0], job)) {
      std::string result;
      try {
        result = work_(job);
      } catch (const std::exception& e) {
        // An exception becomes an ordinary result, so the worker lives on to take further jobs.
        result = std::string("!error: ") + e.what();
      }
      std::fflush(nullptr);
      if (!Send(up[1], result)) break;
    }
    // Leaves without running the exit handlers and static destructors copied from the parent.
    _exit(0);
  }
  close(down[0]);
  close(up[1]);
  return Worker{pid, down[1], up[0], -1};
}

int ProcessPool::End(Worker& w) {
  int status = 0;
  if (w.pid < 0) return status;
  // Closing the job pipe makes an idle child's Receive fail and its loop end; waiting before that
  // would block for good.
  close(w.toWorker);
  close(w.fromWorker);
  waitpid(w.pid, &status, 0);
  w = Worker{};
  return status;
}

std::vector<std::string> ProcessPool::Run(const std::vector<std::string>& jobs, const Progress& progress) {
  std::vector<std::string> results(jobs.size());
  std::size_t next = 0, done = 0;
  while (done < jobs.size()) {
    for (Worker& w : workers_)
      if (w.job < 0 && next < jobs.size()) {
        w.job = static_cast<long>(next);
        if (!Send(w.toWorker, jobs[next])) {
          // It died while idle: the job goes to a fresh worker next time round.
          End(w);
          w = Spawn();
          continue;
        }
        ++next;
      }
    std::vector<pollfd> fds;
    std::vector<Worker*> busy;
    for (Worker& w : workers_)
      if (w.job >= 0) {
        fds.push_back({w.fromWorker, POLLIN, 0});
        // busy[i] belongs to fds[i]. The pointers hold through the round because a dead worker is
        // replaced in place and workers_ does not grow.
        busy.push_back(&w);
      }
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      std::perror("process pool: poll");
      std::exit(1);
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      // A dead worker wakes poll too, through the hang-up flag, and is then told apart by the
      // failed Receive.
      if (fds[i].revents == 0) continue;
      Worker& w = *busy[i];
      // Copied out first, since End and Spawn overwrite w, its job number included.
      const auto job = static_cast<std::size_t>(w.job);
      std::string result;
      if (!Receive(w.fromWorker, result)) {
        result = "!worker died: " + Why(End(w));
        w = Spawn();
      }
      w.job = -1;
      results[job] = std::move(result);
      ++done;
      if (progress) progress(done, jobs.size());
    }
  }
  return results;
}

}  // namespace tools
