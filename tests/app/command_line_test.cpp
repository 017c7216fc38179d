// The executables' command lines, run as a player or a script runs them:
// every bad argument is refused with exit status 2 and exactly one line on
// stderr naming the option and what it takes; good values get through.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "temp_folder.h"

// Starts the built programs as separate processes and judges them only by what a caller could see:
// exit status, stdout, stderr and the files they leave. A test hands a program name and arguments
// to the fixture, which swaps placeholders such as {file} for paths in its own temporary folder,
// then spawns the program with a controlled environment and waits for it. The refusals are a table
// run by one parameterised test. Expected texts go through the same placeholder swap as the
// arguments, so both sides name the same paths.
extern char** environ;

namespace {

// What one run left behind. A status of -1 covers both a program that could not be started and one
// ended by a signal, so neither can match an expected 0 or 2.
struct Ran {
  int status = -1;  // the exit status; -1 when it did not exit normally
  std::string out, err;
};

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, the same as
// an empty file, so callers cannot tell the two apart.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The executables beside tirachinas-sim, the tools in their own folders.
std::string ProgramPath(const std::string& program) {
  for (const auto& [tool, folder] : {std::pair<std::string, std::string>{"tirachinas-solve", "solver"},
                                     {"tirachinas-levels", "levels"},
                                     {"tirachinas-sounds", "sounds"}})
    if (program == tool) return std::string(TIRACHINAS_BINARY_DIR) + "/tools/" + folder + "/" + program;
  return std::string(TIRACHINAS_APP_DIR) + "/" + program;
}

// How the program may show a window: on SDL's offscreen driver, or with no
// display at all (no X server, no Wayland compositor, no driver named).
enum class Display { kOffscreen, kNone };

// Runs the program with `args`, stdin empty, its output caught in files of
// `work`, its data folder and any display kept inside the test.
Ran Run(const std::string& program, const std::vector<std::string>& args, const TempFolder& work,
        Display display = Display::kOffscreen) {
  const std::string path = ProgramPath(program);
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  std::vector<std::string> env{"XDG_DATA_HOME=" + work / "home", "SDL_AUDIODRIVER=dummy"};
  if (display == Display::kOffscreen) env.emplace_back("SDL_VIDEODRIVER=offscreen");
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const bool shows = entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0;
    if (entry.rfind("XDG_DATA_HOME=", 0) != 0 && entry.rfind("SDL_", 0) != 0 && !(display == Display::kNone && shows))
      env.push_back(entry);
  }
  std::vector<char*> envp;
  envp.reserve(env.size() + 1);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const std::string outPath = work / "stdout.txt", errPath = work / "stderr.txt";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  Ran ran;
  const int spawned = posix_spawn(&pid, path.c_str(), &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) {
    ran.err = path + ": cannot be started";
    return ran;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) ran.status = WEXITSTATUS(status);
  ran.out = ReadFile(outPath);
  ran.err = ReadFile(errPath);
  return ran;
}

// The places the cases name: {file} an existing file, {folder} an existing
// folder, {missing} a name with nothing there.
class CommandLineTest : public ::testing::Test {
 protected:
  CommandLineTest() {
    std::ofstream(work_ / "file.txt") << "1 restart\n";
    std::filesystem::create_directory(work_ / "folder");
  }
  std::string Fill(std::string text) const {
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"{file}", work_ / "file.txt"},
                                     {"{folder}", work_ / "folder"},
                                     {"{missing}", work_ / "missing"},
                                     {"{content}", TIRACHINAS_SOURCE_CONTENT}}) {
      for (std::size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
    }
    return text;
  }
  Ran Run(const std::string& program, std::vector<std::string> args, Display display = Display::kOffscreen) const {
    for (std::string& a : args) a = Fill(a);
    return ::Run(program, args, work_, display);
  }
  TempFolder work_;
};

struct Refused {
  const char* name;
  const char* program;
  std::vector<std::string> args;
  std::string line;  // all of stderr after "<program>: ", but its line break
};

// PrintedName() builds the test name from this output, so names must stay different once spaces
// and punctuation are gone: gtest rejects two cases with one name. "game level zero" becomes
// GameLevelZero.
void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

class RefusalTest : public CommandLineTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusalTest, ExitsTwoWithOneLineNamingTheOptionAndWhatItTakes) {
  const Refused& c = GetParam();
  const Ran ran = Run(c.program, c.args);
  EXPECT_EQ(ran.status, 2);
  // The whole of stderr is compared, not searched, so a second line or an added usage text would
  // fail.
  EXPECT_EQ(ran.err, std::string(c.program) + ": " + Fill(c.line) + "\n");
  EXPECT_EQ(ran.out, "");
}

const std::string kFrames = "--frames: expected a whole number from 0 to 100000000, got ";
const std::string kSimSeconds = "--seconds: expected a number above 0 and at most 86400, got ";
const std::string kDropSeconds = "--seconds: expected a number from 0 to 3600, got ";
const std::string kLevel = "--level: expected a whole number from 1 to 9999, got ";
const std::string kDataDir = "--data-dir: expected a folder (made if missing), got ";
const std::string kContent = "--content: expected an existing folder, got ";
const std::string kSaveCommands = "(read, write, read-levels or write-levels)";
const std::string kOfTheContent = "expected a level of the content, from 1 to 84, got ";
const std::string kEmptyRange = "--to: expected a level from 5 (--from) on, got \"3\" (the range from 5 to 3 is empty)";

const Refused kRefused[] = {
    // tirachinas
    {"game frames negative", "tirachinas", {"--frames", "-1"}, (kFrames + "\"-1\"")},
    {"game frames huge",
     "tirachinas",
     {"--frames", "1000000000000000000000"},
     (kFrames + "\"1000000000000000000000\"")},
    {"game frames past the top", "tirachinas", {"--frames=100000001"}, (kFrames + "\"100000001\"")},
    {"game frames with exponent", "tirachinas", {"--frames", "1e3"}, (kFrames + "\"1e3\"")},
    {"game frames without value", "tirachinas", {"--frames"}, (kFrames + "nothing")},
    {"game level word", "tirachinas", {"--level", "abc"}, (kLevel + "\"abc\"")},
    {"game level zero", "tirachinas", {"--level", "0"}, (kLevel + "\"0\"")},
    {"game level hex", "tirachinas", {"--level", "0x10"}, (kLevel + "\"0x10\"")},
    {"game level fraction", "tirachinas", {"--level", "1.5"}, (kLevel + "\"1.5\"")},
    {"game level empty", "tirachinas", {"--level", ""}, (kLevel + "\"\"")},
    {"game width small",
     "tirachinas",
     {"--width", "63"},
     "--width: expected a whole number from 64 to 16384, got \"63\""},
    {"game height large",
     "tirachinas",
     {"--height", "16385"},
     "--height: expected a whole number from 64 to 16384, got \"16385\""},
    {"game content empty", "tirachinas", {"--content", ""}, (kContent + "\"\" (an empty name)")},
    {"game content file", "tirachinas", {"--content", "{file}"}, (kContent + "\"{file}\" (a file)")},
    {"game content missing", "tirachinas", {"--content", "{missing}"}, (kContent + "\"{missing}\" (no such folder)")},
    {"game data dir empty", "tirachinas", {"--data-dir", ""}, (kDataDir + "\"\" (an empty name)")},
    {"game data dir file", "tirachinas", {"--data-dir", "{file}"}, (kDataDir + "\"{file}\" (a file)")},
    {"game data dir under file",
     "tirachinas",
     {"--data-dir", "{file}/player"},
     (kDataDir + "\"{file}/player\" ({file} is a file)")},
    {"game screenshot folder",
     "tirachinas",
     {"--screenshot", "{folder}"},
     "--screenshot: expected a file to write, got \"{folder}\" (a folder)"},
    {"game screenshot no folder",
     "tirachinas",
     {"--screenshot", "{missing}/shot.png"},
     "--screenshot: expected a file to write, got \"{missing}/shot.png\" (no folder {missing})"},
    {"game screenshot empty",
     "tirachinas",
     {"--screenshot", ""},
     "--screenshot: expected a file to write, got \"\" (an empty name)"},
    {"game unknown option", "tirachinas", {"--bogus"}, "unknown option \"--bogus\""},
    {"game stray argument", "tirachinas", {"3"}, "unexpected argument \"3\""},
    {"game stray argument after dashes", "tirachinas", {"--", "3"}, "unexpected argument \"3\""},
    {"game flag with a value", "tirachinas", {"--fullscreen=2"}, "--fullscreen: takes no value"},
    {"game control bytes stay on one line", "tirachinas", {"--level", "1\n2"}, (kLevel + "\"1\\x0a2\"")},
    {"game events missing",
     "tirachinas",
     {"--events", "{missing}"},
     "--events: expected a readable file, got \"{missing}\" (no such file)"},
    {"game events folder",
     "tirachinas",
     {"--events", "{folder}"},
     "--events: expected a readable file, got \"{folder}\" (a folder)"},
    {"game dump folder",
     "tirachinas",
     {"--dump", "{folder}"},
     "--dump: expected a file to write, or - for standard output, got \"{folder}\" (a folder)"},
    {"game dump no folder",
     "tirachinas",
     {"--dump", "{missing}/d.json"},
     "--dump: expected a file to write, or - for standard output, got \"{missing}/d.json\" (no folder {missing})"},
    {"game events with the demo",
     "tirachinas",
     {"--demo", "--events", "{file}"},
     "--events and --dump need a match, not --demo"},
    {"game record folder",
     "tirachinas",
     {"--record", "{folder}"},
     "--record: expected a file to write, got \"{folder}\" (a folder)"},
    {"game record with the demo",
     "tirachinas",
     {"--demo", "--record", "{missing}.events"},
     "--record needs a match, not --demo"},
    {"game record from the menu",
     "tirachinas",
     {"--record", "{missing}.events"},
     "--record needs the match to record: add --level N"},
    // tirachinas-sim
    {"sim seconds nan", "tirachinas-sim", {"--seconds", "nan"}, (kSimSeconds + "\"nan\"")},
    {"sim seconds infinite", "tirachinas-sim", {"--seconds", "inf"}, (kSimSeconds + "\"inf\"")},
    {"sim seconds past a double", "tirachinas-sim", {"--seconds", "1e400"}, (kSimSeconds + "\"1e400\"")},
    {"sim seconds zero", "tirachinas-sim", {"--seconds", "0"}, (kSimSeconds + "\"0\"")},
    {"sim seconds negative", "tirachinas-sim", {"--seconds", "-1"}, (kSimSeconds + "\"-1\"")},
    {"sim seconds past a day", "tirachinas-sim", {"--seconds", "86400.5"}, (kSimSeconds + "\"86400.5\"")},
    {"sim seconds empty", "tirachinas-sim", {"--seconds", ""}, (kSimSeconds + "\"\"")},
    {"sim events folder",
     "tirachinas-sim",
     {"--events", "{folder}"},
     "--events: expected a readable file, got \"{folder}\" (a folder)"},
    {"sim events empty",
     "tirachinas-sim",
     {"--events", ""},
     "--events: expected a readable file, got \"\" (an empty name)"},
    {"sim events missing",
     "tirachinas-sim",
     {"--events", "{missing}"},
     "--events: expected a readable file, got \"{missing}\" (no such file)"},
    {"sim dump folder",
     "tirachinas-sim",
     {"--dump", "{folder}"},
     "--dump: expected a file to write, or - for standard output, got \"{folder}\" (a folder)"},
    {"sim dump empty",
     "tirachinas-sim",
     {"--dump", ""},
     "--dump: expected a file to write, or - for standard output, got \"\" (an empty name)"},
    {"sim dump no folder",
     "tirachinas-sim",
     {"--dump", "{missing}/d.json"},
     "--dump: expected a file to write, or - for standard output, got \"{missing}/d.json\" (no folder {missing})"},
    {"sim level huge", "tirachinas-sim", {"--level", "99999999999"}, (kLevel + "\"99999999999\"")},
    {"sim content file", "tirachinas-sim", {"--content", "{file}"}, (kContent + "\"{file}\" (a file)")},
    {"sim data dir file", "tirachinas-sim", {"--data-dir", "{file}"}, (kDataDir + "\"{file}\" (a file)")},
    {"sim unknown option", "tirachinas-sim", {"--seconds", "1", "--bogus=1"}, "unknown option \"--bogus=1\""},
    // tirachinas-save
    {"save unknown option", "tirachinas-save", {"--bogus"}, "unknown option \"--bogus\""},
    {"save unknown option after command", "tirachinas-save", {"read", "--bogus"}, "unknown option \"--bogus\""},
    {"save unknown command", "tirachinas-save", {"frob"}, ("unknown command \"frob\" " + kSaveCommands)},
    {"save no command", "tirachinas-save", {}, "expected a command: read, write, read-levels or write-levels"},
    {"save path empty", "tirachinas-save", {"read", ""}, "PATH: expected a file name, got \"\" (an empty name)"},
    {"save path folder",
     "tirachinas-save",
     {"write-levels", "{folder}"},
     "PATH: expected a file name, got \"{folder}\" (a folder)"},
    {"save two paths", "tirachinas-save", {"read", "a", "b"}, "unexpected argument \"b\""},
    {"save data dir empty", "tirachinas-save", {"--data-dir", "", "read"}, (kDataDir + "\"\" (an empty name)")},
    {"save data dir file", "tirachinas-save", {"--data-dir", "{file}", "write"}, (kDataDir + "\"{file}\" (a file)")},
    {"save data dir after command",
     "tirachinas-save",
     {"read", "--data-dir", "{file}"},
     (kDataDir + "\"{file}\" (a file)")},
    {"save data dir without value", "tirachinas-save", {"read", "--data-dir"}, (kDataDir + "nothing")},
    {"sim scene unknown", "tirachinas-sim", {"--scene", "mapa"}, "--scene: expected menu or match, got \"mapa\""},
    {"sim level with the menu",
     "tirachinas-sim",
     {"--scene", "menu", "--level", "2"},
     "--level: opens a match past the menu; a run with --scene menu picks its levels in the menu"},
    // tirachinas-drop
    {"drop seconds nan", "tirachinas-drop", {"--seconds", "nan"}, (kDropSeconds + "\"nan\"")},
    {"drop seconds infinite", "tirachinas-drop", {"--seconds", "-inf"}, (kDropSeconds + "\"-inf\"")},
    {"drop seconds negative", "tirachinas-drop", {"--seconds", "-0.5"}, (kDropSeconds + "\"-0.5\"")},
    {"drop seconds past an hour", "tirachinas-drop", {"--seconds", "3601"}, (kDropSeconds + "\"3601\"")},
    {"drop seconds hex", "tirachinas-drop", {"--seconds", "0x10"}, (kDropSeconds + "\"0x10\"")},
    {"drop boxes zero",
     "tirachinas-drop",
     {"--boxes", "0"},
     "--boxes: expected a whole number from 1 to 5000, got \"0\""},
    {"drop boxes fraction",
     "tirachinas-drop",
     {"--boxes", "1.5"},
     "--boxes: expected a whole number from 1 to 5000, got \"1.5\""},
    {"drop data dir file", "tirachinas-drop", {"--data-dir", "{file}"}, (kDataDir + "\"{file}\" (a file)")},
    // the tools: what only the content can tell is refused as the rest,
    // before any work (the game's content: 84 levels, two maps)
    {"solve from past the content", "tirachinas-solve", {"--from", "200"}, ("--from: " + kOfTheContent + "\"200\"")},
    {"solve to past the content", "tirachinas-solve", {"--to", "85"}, ("--to: " + kOfTheContent + "\"85\"")},
    {"solve empty range", "tirachinas-solve", {"--from", "5", "--to", "3"}, kEmptyRange},
    {"levels check from past the content",
     "tirachinas-levels",
     {"check", "--from", "200"},
     ("--from: " + kOfTheContent + "\"200\"")},
    {"levels check empty range", "tirachinas-levels", {"check", "--from", "5", "--to", "3"}, kEmptyRange},
    {"levels sheet map past the content",
     "tirachinas-levels",
     {"sheet", "--map", "3", "--out", "{folder}/sheet.png"},
     "--map: expected a map of the content, from 1 to 2, got \"3\""},
    {"levels sheet without out", "tirachinas-levels", {"sheet"}, "--out: expected the PNG file to write, got \"\""},
    {"sounds unknown clip",
     "tirachinas-sounds",
     {"--content", "{content}", "nope"},
     "names: expected the names of synthesised clips of {content}/assets.json, got \"nope\""},
};

INSTANTIATE_TEST_SUITE_P(Arguments, RefusalTest, ::testing::ValuesIn(kRefused), PrintedName());

// Good values reach the program: decimal digits are decimal (010 is ten),
// a sign is allowed, and an option given twice keeps its last value.
TEST_F(CommandLineTest, GoodValuesReachTheProgram) {
  Ran ran = Run("tirachinas-drop", {"--boxes", "010", "--seconds", "0"});
  EXPECT_EQ(ran.status, 0) << ran.err;
  EXPECT_EQ(ran.out.substr(0, ran.out.find('\n')), "10 boxes after 0.00 s (0 physics steps)");

  ran = Run("tirachinas-drop", {"--boxes", "3", "--boxes=1", "--seconds", "+0.5", "--data-dir", "{folder}/new"});
  EXPECT_EQ(ran.status, 0) << ran.err;
  EXPECT_EQ(ran.out.substr(0, ran.out.find('\n')), "1 boxes after 0.50 s (30 physics steps)");
  EXPECT_EQ(ran.err, "");

  ran = Run("tirachinas-sim", {"--seconds", "1.5", "--events", "{file}", "--data-dir", "{folder}", "--dump",
                               "{folder}/dump.json", "--level", "1"});
  EXPECT_EQ(ran.status, 0) << ran.err;
  EXPECT_TRUE(std::filesystem::exists(Fill("{folder}/dump.json")));
}

// The game plays an events file in its window and writes the dump at the
// end; an event that cannot run stops it there, naming the file and the
// line, with no dump.
TEST_F(CommandLineTest, GamePlaysEventsAndStopsAtOneThatCannotRun) {
  Ran ran = Run("tirachinas", {"--level", "1", "--frames", "90", "--events", "{file}", "--data-dir", "{folder}",
                               "--dump", "{folder}/game.json"});
  EXPECT_EQ(ran.status, 0) << ran.err;
  EXPECT_NE(ReadFile(Fill("{folder}/game.json")).find("\"cartas\""), std::string::npos);

  std::ofstream(Fill("{folder}/early.txt")) << "0.25 pick 0\n";
  ran = Run("tirachinas", {"--level", "1", "--frames", "60", "--events", "{folder}/early.txt", "--data-dir", "{folder}",
                           "--dump", "{folder}/early.json"});
  EXPECT_EQ(ran.status, 2);
  EXPECT_EQ(ran.err, Fill("tirachinas: {folder}/early.txt:1: pick 0: the card of type 0 is outside the screen\n"));
  EXPECT_FALSE(std::filesystem::exists(Fill("{folder}/early.json")));
}

// Started where no display can be reached (over ssh, from a service), the
// game says so and ends, rather than run unseen until it is killed. A
// counted run, so that a game that does run unseen still ends.
TEST_F(CommandLineTest, WithNoDisplayTheGameSaysSoAndExitsTwo) {
  const Ran ran = Run("tirachinas", {"--frames", "30", "--data-dir", "{folder}"}, Display::kNone);
  EXPECT_EQ(ran.status, 2);
  EXPECT_NE(ran.err.find("tirachinas: no display found: "), std::string::npos) << ran.err;
  EXPECT_EQ(ran.out, "");
}

// Requested help counts as success and goes to stdout, unlike a refusal. The range text repeats
// the one in kFrames by hand, so a new limit has to be entered in both places.
TEST_F(CommandLineTest, HelpListsWhatEachOptionTakesAndExitsZero) {
  const Ran ran = Run("tirachinas", {"--help"});
  EXPECT_EQ(ran.status, 0);
  EXPECT_NE(ran.out.find("--frames N"), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find("[a whole number from 0 to 100000000]"), std::string::npos) << ran.out;
  EXPECT_EQ(ran.err, "");
}

}  // namespace
