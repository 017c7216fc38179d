// The game as a real process on SDL's offscreen driver: once it plays, on
// the clock, SIGTERM, SIGINT or SIGHUP end it well within a second, with
// exit status 128 + the signal's number.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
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

class GameProcess {
 public:
  explicit GameProcess(const fs::path& dataDir) {
    const std::string game = std::string(TIRACHINAS_BINARY_DIR) + "/src/app/tirachinas";
    // The scenes are named on standard output as they are shown, from the
    // frame loop: the menu's name says the game plays.
    std::vector<std::string> args{game,       "--data-dir", dataDir.string(), "--width", "640",
                                  "--height", "360",        "--trace-scenes"};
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
    // The child starts with the default action for the signals whatever
    // the test runner does with them.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&files, out[0]);
    spawned_ = posix_spawn(&pid_, game.c_str(), &files, &attr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    close(out[1]);
    out_ = out[0];
  }
  ~GameProcess() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }
  bool Spawned() const { return spawned_; }
  pid_t Pid() const { return pid_; }

  // Waits until the game shows the menu from its frame loop (its start-up,
  // images and sounds, can take seconds in a debug build, the more so on a
  // busy machine). False if it never did, or stopped writing first.
  bool WaitUntilPlaying(double timeoutSeconds) {
    const auto start = Clock::now();
    std::string said;
    while (Since(start) < timeoutSeconds) {
      if (said.find("scene: Menu\n") != std::string::npos) return true;
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char chunk[256];
      const ssize_t n = read(out_, chunk, sizeof chunk);
      if (n <= 0) return false;
      said.append(chunk, static_cast<std::size_t>(n));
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
  int out_ = -1;  // the game's standard output
};

TEST(QuitSignal, TheGameLeavesPromptlyWithTheSignalsExitStatus) {
  const fs::path data = fs::temp_directory_path() / ("tirachinas-signal-test-" + std::to_string(getpid()));
  fs::create_directories(data);
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : sig == SIGINT ? "SIGINT" : "SIGHUP");
    GameProcess game(data);
    ASSERT_TRUE(game.Spawned());
    ASSERT_TRUE(game.WaitUntilPlaying(120)) << "the game never showed its menu";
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
