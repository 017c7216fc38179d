// The game as a real process on SDL's offscreen driver: once it plays, on
// the clock, SIGTERM or SIGINT end it well within a second, with exit
// status 128 + the signal's number.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Whether the process's main thread sleeps in a nanosleep: where the frame
// loop waits out a frame (start-up never sleeps so).
bool SleepsOutAFrame(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
  long number = -1;
  in >> number;
  return in && (number == SYS_clock_nanosleep || number == SYS_nanosleep);
}

class GameProcess {
 public:
  explicit GameProcess(const fs::path& dataDir) {
    const std::string game = std::string(TIRACHINAS_BINARY_DIR) + "/src/app/tirachinas";
    std::vector<std::string> args{game, "--data-dir", dataDir.string(), "--width", "640", "--height", "360"};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The window tests' own environment, leak checking off included
    // (sanitizer_options.cpp says why): what the game's exit status tells
    // here is how it ended.
    std::vector<std::string> env{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      const std::string name = entry.substr(0, entry.find('='));
      if (name != "SDL_VIDEODRIVER" && name != "SDL_AUDIODRIVER" && name != "ASAN_OPTIONS") env.push_back(entry);
    }
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // The child starts with the default action for both signals whatever
    // the test runner does with them.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    spawned_ = posix_spawn(&pid_, game.c_str(), nullptr, &attr, argv.data(), envp.data()) == 0;
    posix_spawnattr_destroy(&attr);
  }
  ~GameProcess() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool Spawned() const { return spawned_; }
  pid_t Pid() const { return pid_; }

  // Waits until the game plays on the clock (its start-up, images and
  // sounds, can take seconds in a debug build): the frame loop seen waiting
  // out its frames in 5 looks in a row, 20 ms apart. False if that never
  // happened.
  bool WaitUntilPlaying(double timeoutSeconds) {
    const auto start = Clock::now();
    int inARow = 0;
    while (Since(start) < timeoutSeconds) {
      inARow = SleepsOutAFrame(pid_) ? inARow + 1 : 0;
      if (inARow == 5) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // Sends the signal and waits for the exit; the seconds it took and the
  // wait status.
  std::pair<double, int> SignalAndWait(int sig) {
    const auto start = Clock::now();
    kill(pid_, sig);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (Since(start) > 30) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    reaped_ = true;
    return {Since(start), status};
  }

 private:
  pid_t pid_ = -1;
  bool spawned_ = false;
  bool reaped_ = false;
};

TEST(QuitSignal, TheGameLeavesPromptlyWithTheSignalsExitStatus) {
  const fs::path data = fs::temp_directory_path() / ("tirachinas-signal-test-" + std::to_string(getpid()));
  fs::create_directories(data);
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGINT");
    GameProcess game(data);
    ASSERT_TRUE(game.Spawned());
    EXPECT_TRUE(game.WaitUntilPlaying(30)) << "the game never waited out a frame";
    const auto [seconds, status] = game.SignalAndWait(sig);
    // Well under a second on a quiet machine; the bound leaves room for a
    // loaded one and still tells the queued-frames exit of 20 s apart.
    EXPECT_LT(seconds, 8.0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
  }
  fs::remove_all(data);
}

}  // namespace
