#include "cli/command_line.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <system_error>

namespace fs = std::filesystem;

struct CommandLine::Shared {
  Shared(const std::string& description, const std::string& name) : app(description, name) {}
  CLI::App app;
  // What each option takes, for messages; "" for a flag.
  std::map<const CLI::Option*, std::string> takes;
  std::vector<std::string> commands;
};

namespace {

// A value as the message shows it: quoted, control bytes escaped so that the
// message stays one line, and a long one cut.
std::string Quoted(const std::string& value) {
  constexpr std::size_t kLongest = 80;
  std::string out = "\"";
  for (std::size_t i = 0; i < value.size() && i < kLongest; ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    if (c < 0x20 || c == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      if (c == '"' || c == '\\') out += '\\';
      out += static_cast<char>(c);
    }
  }
  if (value.size() > kLongest) out += "...";
  return out + "\"";
}

// CLI11 puts the option's name and ": " before it.
std::string Expected(const std::string& takes, const std::string& value, const std::string& why) {
  std::string out = "expected " + takes + ", got " + Quoted(value);
  if (!why.empty()) out += " (" + why + ")";
  return out;
}

// 86400, 0.5: whole numbers in digits, others as %g writes them.
std::string Decimal(double v) {
  char text[32];
  if (v == std::floor(v) && std::fabs(v) < 1e15)
    std::snprintf(text, sizeof text, "%.0f", v);
  else
    std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// The whole text as one base-10 number, with one optional sign; from_chars
// takes no spaces and no 0x, and reports a value out of the type's range.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return false;
  }
  auto [end, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && end == last && first != last;
}

bool ParseInteger(const std::string& text, long long& out) { return ParseWhole(text, out); }

bool ParseFinite(const std::string& text, double& out) { return ParseWhole(text, out) && std::isfinite(out); }

enum class Entry { kMissing, kFolder, kFile };

Entry EntryAt(const fs::path& path) {
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (fs::is_directory(st)) return Entry::kFolder;
  return fs::exists(st) ? Entry::kFile : Entry::kMissing;
}

// The nearest path at or above `path` that exists ("" when none does).
fs::path NearestExisting(fs::path path) {
  std::error_code ec;
  while (!path.empty() && !fs::exists(path, ec)) {
    fs::path parent = path.parent_path();
    if (parent == path) break;
    path = parent;
  }
  return path;
}

bool Refuse(std::string& why, std::string reason) {
  why = std::move(reason);
  return false;
}

}  // namespace

CommandLine::CommandLine(const std::string& name, const std::string& description)
    : shared_(std::make_shared<Shared>(description, name)), app_(&shared_->app) {}

CommandLine::CommandLine(std::shared_ptr<Shared> shared, CLI::App* app) : shared_(std::move(shared)), app_(app) {}

CommandLine::~CommandLine() = default;

void CommandLine::Value(const std::string& name, const std::string& typeName, const std::string& takes,
                        const std::string& help, Check check, const std::function<void(const std::string&)>& store) {
  CLI::Option* option = app_->add_option_function<std::string>(name, store, help + " [" + takes + "]");
  option->type_name(typeName)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  option->check(CLI::Validator(
      [takes, check = std::move(check)](std::string& value) {
        std::string why;
        return check(value, why) ? std::string() : Expected(takes, value, why);
      },
      ""));
  shared_->takes[option] = takes;
}

void CommandLine::Choice(const std::string& name, std::string& out, const std::vector<std::string>& choices,
                         const std::string& help) {
  std::string takes;
  for (std::size_t i = 0; i < choices.size(); ++i)
    takes += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
  auto known = [choices](const std::string& text) {
    return std::find(choices.begin(), choices.end(), text) != choices.end();
  };
  Value(
      name, "WORD", takes, help, [known](const std::string& text, std::string&) { return known(text); },
      [known, &out](const std::string& text) {
        if (known(text)) out = text;
      });
}

void CommandLine::Words(const std::string& name, std::vector<std::string>& out, const std::string& help) {
  const std::string takes = "words that are not empty";
  CLI::Option* option = app_->add_option(name, out, help + " [" + takes + "]");
  option->type_name("WORD")->check(CLI::Validator(
      [takes](std::string& value) { return value.empty() ? Expected(takes, value, "") : std::string(); }, ""));
  shared_->takes[option] = takes;
}

void CommandLine::Flag(const std::string& name, bool& out, const std::string& help) {
  // No "--demo=0": a flag is there or not.
  CLI::Option* option = app_->add_flag(name, out, help)->disable_flag_override();
  shared_->takes[option] = "";
}

void CommandLine::Integer(const std::string& name, int& out, int min, int max, const std::string& help) {
  auto read = [min, max](const std::string& text, long long& v) {
    return ParseInteger(text, v) && v >= min && v <= max;
  };
  Value(
      name, "N", "a whole number from " + std::to_string(min) + " to " + std::to_string(max), help,
      [read](const std::string& text, std::string&) {
        long long v = 0;
        return read(text, v);
      },
      [read, &out](const std::string& text) {
        long long v = 0;
        if (read(text, v)) out = static_cast<int>(v);
      });
}

void CommandLine::Number(const std::string& name, double& out, double min, double max, const std::string& help,
                         Lower lower) {
  Real(name, min, max, help, lower, [&out](double v) { out = v; });
}

// The range is checked on the double, so a value past a float's range never
// gets here.
void CommandLine::Number(const std::string& name, float& out, double min, double max, const std::string& help,
                         Lower lower) {
  Real(name, min, max, help, lower, [&out](double v) { out = static_cast<float>(v); });
}

void CommandLine::Real(const std::string& name, double min, double max, const std::string& help, Lower lower,
                       std::function<void(double)> store) {
  const bool excluded = lower == Lower::kExcluded;
  auto read = [min, max, excluded](const std::string& text, double& v) {
    return ParseFinite(text, v) && (excluded ? v > min : v >= min) && v <= max;
  };
  const std::string takes = excluded ? "a number above " + Decimal(min) + " and at most " + Decimal(max)
                                     : "a number from " + Decimal(min) + " to " + Decimal(max);
  Value(
      name, "NUMBER", takes, help,
      [read](const std::string& text, std::string&) {
        double v = 0;
        return read(text, v);
      },
      [read, store = std::move(store)](const std::string& text) {
        double v = 0;
        if (read(text, v)) store(v);
      });
}

void CommandLine::Path(const std::string& name, std::string& out, const std::string& typeName, const std::string& takes,
                       const std::string& help, Check check) {
  Value(
      name, typeName, takes, help,
      [check = std::move(check)](const std::string& text, std::string& why) {
        if (text.empty()) return Refuse(why, "an empty name");
        return check(text, why);
      },
      [&out](const std::string& text) { out = text; });
}

void CommandLine::Folder(const std::string& name, std::string& out, const std::string& help) {
  Path(name, out, "DIR", "an existing folder", help, [](const std::string& text, std::string& why) {
    switch (EntryAt(text)) {
      case Entry::kFolder: return true;
      case Entry::kFile: return Refuse(why, "a file");
      case Entry::kMissing: break;
    }
    return Refuse(why, "no such folder");
  });
}

void CommandLine::DataFolder(const std::string& name, std::string& out, const std::string& help) {
  Path(name, out, "DIR", "a folder (made if missing)", help, [](const std::string& text, std::string& why) {
    const fs::path existing = NearestExisting(text);
    if (existing.empty() || EntryAt(existing) == Entry::kFolder) return true;
    return Refuse(why, existing == fs::path(text) ? "a file" : existing.string() + " is a file");
  });
}

void CommandLine::InputFile(const std::string& name, std::string& out, const std::string& help) {
  Path(name, out, "FILE", "a readable file", help, [](const std::string& text, std::string& why) {
    switch (EntryAt(text)) {
      case Entry::kFolder: return Refuse(why, "a folder");
      case Entry::kMissing: return Refuse(why, "no such file");
      case Entry::kFile: break;
    }
    if (::access(text.c_str(), R_OK) != 0)
      return Refuse(why, std::error_code(errno, std::generic_category()).message());
    return true;
  });
}

void CommandLine::OutputFile(const std::string& name, std::string& out, const std::string& help, bool dashMeansStdout) {
  const std::string takes = dashMeansStdout ? "a file to write, or - for standard output" : "a file to write";
  Path(name, out, "FILE", takes, help, [dashMeansStdout](const std::string& text, std::string& why) {
    if (dashMeansStdout && text == "-") return true;
    if (EntryAt(text) == Entry::kFolder) return Refuse(why, "a folder");
    fs::path folder = fs::path(text).parent_path();
    if (folder.empty()) folder = ".";
    switch (EntryAt(folder)) {
      case Entry::kFolder: return true;
      case Entry::kFile: return Refuse(why, folder.string() + " is a file");
      case Entry::kMissing: break;
    }
    return Refuse(why, "no folder " + folder.string());
  });
}

void CommandLine::FileName(const std::string& name, std::string& out, const std::string& help) {
  Path(name, out, "FILE", "a file name", help, [](const std::string& text, std::string& why) {
    return EntryAt(text) == Entry::kFolder ? Refuse(why, "a folder") : true;
  });
}

CommandLine CommandLine::Command(const std::string& name, const std::string& help) {
  shared_->commands.push_back(name);
  // The program's options may follow the command too: "read --data-dir x".
  return CommandLine(shared_, app_->add_subcommand(name, help)->fallthrough());
}

bool CommandLine::Given() const { return app_->parsed(); }

namespace {

// "read, write, read-levels or write-levels"
std::string OneOf(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += i + 1 == names.size() ? " or " : ", ";
    out += names[i];
  }
  return out;
}

bool LooksLikeOption(const std::string& arg) {
  double ignored = 0;
  return arg.size() > 1 && arg[0] == '-' && !ParseWhole(arg, ignored);
}

}  // namespace

std::string CommandLine::Refusal(const std::string& name, const std::string& takes, const std::string& value,
                                 const std::string& why) {
  return name + ": " + Expected(takes, value, why);
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
  CLI::App& app = shared_->app;
  const std::vector<std::string>& commands = shared_->commands;
  if (!commands.empty()) app.require_subcommand(1);
  std::string problem;
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ValidationError& e) {
    problem = e.what();  // "--frames: expected ..., got ..."
  } catch (const CLI::ArgumentMismatch& e) {
    // An option with no value after it ("--frames: ..."), or a flag given
    // one ("demo was given ..."): CLI11 names it first.
    problem = e.what();
    std::string first = problem.substr(0, problem.find_first_of(": "));
    first.erase(0, first.find_first_not_of('-'));
    for (const auto& [option, takes] : shared_->takes) {
      const std::string name = option->get_name();
      if (name.substr(name.find_first_not_of('-')) != first) continue;
      problem = takes.empty() ? name + ": takes no value" : name + ": expected " + takes + ", got nothing";
    }
  } catch (const CLI::ParseError& e) {
    // Arguments that no option took are told before a missing command:
    // CLI11 checks what is required before it looks at them.
    std::vector<std::string> extras = app.remaining(true);
    std::erase(extras, "--");
    const bool noCommand = !commands.empty() && app.get_subcommands().empty();
    if (!extras.empty()) {
      const std::string& first = extras.front();
      if (LooksLikeOption(first))
        problem = "unknown option " + Quoted(first);
      else if (noCommand)
        problem = "unknown command " + Quoted(first) + " (" + OneOf(commands) + ")";
      else
        problem = "unexpected argument " + Quoted(first);
    } else if (noCommand) {
      problem = "expected a command: " + OneOf(commands);
    } else {
      problem = e.what();
    }
  }
  if (problem.empty()) return std::nullopt;
  std::cerr << app.get_name() << ": " << problem << "\n";
  return 2;
}
