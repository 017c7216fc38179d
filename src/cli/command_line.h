// Command-line parsing shared by the executables, on CLI11. Each option is
// declared in one line with what it takes; its value is checked while the
// line is parsed, and every refusal reads alike: one line on stderr, naming
// the option and what it takes, and exit status 2.
//
//   tirachinas: --frames: expected a whole number from 0 to 100000000, got "-1"
//   tirachinas-sim: --events: expected a readable file, got "/tmp" (a folder)
//   tirachinas-save: unknown command "frob" (read, write, read-levels or write-levels)
//
// --help prints the usage, each option's help ending with what it takes, and
// exits 0. An option given twice keeps its last value. The variables passed
// in receive the values and must outlive Parse(); one whose option is not
// given keeps its value (the default).
//
//   CommandLine cl("tirachinas", "Tirachinas: a slingshot physics game.");
//   cl.Integer("--level", level, 1, 9999, "Level to play (default 1)");
//   if (auto code = cl.Parse(argc, argv)) return *code;
//
// A name without leading dashes ("PATH") is a positional argument. Commands
// (tirachinas-save read ...) are CommandLines of their own, made by
// Command(), whose options follow the command's name; when a program has
// commands, exactly one must be given.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

class CommandLine {
 public:
  CommandLine(const std::string& name, const std::string& description);
  ~CommandLine();

  // The lower end of a Number's range: included ("from 0 to 3600") or not
  // ("above 0 and at most 86400").
  enum class Lower { kIncluded, kExcluded };

  void Flag(const std::string& name, bool& out, const std::string& help);
  // A whole number in decimal digits, min and max included.
  void Integer(const std::string& name, int& out, int min, int max, const std::string& help);
  // A finite decimal number (no NaN or infinity) within the range.
  void Number(const std::string& name, double& out, double min, double max, const std::string& help,
              Lower lower = Lower::kIncluded);
  void Number(const std::string& name, float& out, double min, double max, const std::string& help,
              Lower lower = Lower::kIncluded);
  // A folder that exists.
  void Folder(const std::string& name, std::string& out, const std::string& help);
  // A folder that is made when missing: any name but an empty one or an
  // existing file's.
  void DataFolder(const std::string& name, std::string& out, const std::string& help);
  // A file that exists and can be read.
  void InputFile(const std::string& name, std::string& out, const std::string& help);
  // A file to be written: its folder exists and it is not a folder itself;
  // with `dashMeansStdout`, "-" is standard output.
  void OutputFile(const std::string& name, std::string& out, const std::string& help, bool dashMeansStdout = false);
  // A file name, whether or not the file exists yet, that is not a folder;
  // for a command that tells a missing file apart itself.
  void FileName(const std::string& name, std::string& out, const std::string& help);
  // One word of `choices` ("menu or match").
  void Choice(const std::string& name, std::string& out, const std::vector<std::string>& choices,
              const std::string& help);
  // Any number of words, each not empty (a positional list such as clip
  // names); checking what they name is the program's.
  void Words(const std::string& name, std::vector<std::string>& out, const std::string& help);

  // A command of this program; its options are added on the CommandLine
  // returned, which shares this one's parse.
  CommandLine Command(const std::string& name, const std::string& help);
  // After Parse(): this command was given.
  bool Given() const;

  // Parses the program's line (call it on the program, not on a command).
  // Returns the exit status when the program should stop now: 0 after
  // --help, 2 after a refusal (the one line is printed).
  std::optional<int> Parse(int argc, char** argv);

  // A refusal found after parsing, worded as Parse words its own:
  // Refusal("--level", "a level of the content (1 to 3)", "12"); `why`, when
  // given, follows the value in brackets.
  static std::string Refusal(const std::string& name, const std::string& takes, const std::string& value,
                             const std::string& why = "");

 private:
  struct Shared;
  CommandLine(std::shared_ptr<Shared> shared, CLI::App* app);
  // `check` tells whether a value is good; for a bad one it may set `why`
  // (shown in brackets after the value) when what the option takes does not
  // say it all. `store` then puts a good value in place.
  using Check = std::function<bool(const std::string& value, std::string& why)>;
  void Value(const std::string& name, const std::string& typeName, const std::string& takes, const std::string& help,
             Check check, const std::function<void(const std::string&)>& store);
  void Real(const std::string& name, double min, double max, const std::string& help, Lower lower,
            std::function<void(double)> store);
  // A path checked by `check(path, why)`, stored as given.
  void Path(const std::string& name, std::string& out, const std::string& typeName, const std::string& takes,
            const std::string& help, Check check);

  std::shared_ptr<Shared> shared_;
  CLI::App* app_;
};
