#include "level_book.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files.h"

namespace levels {

namespace {

std::string Join(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
  return out;
}

// A stream prints up to six significant digits and drops trailing zeros, so a limit of 4 reads "4"
// in a message, where std::to_string would give "4.000000".
std::string Format(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

std::vector<std::string> Tokens(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// key=value tokens from `first` on.
Params ParamsOf(const std::vector<std::string>& tokens, std::size_t first, const std::string& where) {
  std::vector<std::pair<std::string, std::string>> items;
  for (std::size_t i = first; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    const std::size_t eq = t.find('=');
    // The split is at the first '=', so "a=b=c" gives key a with value "b=c". An empty key ("=5")
    // or an empty value ("x=") is refused here, so a stored value is never empty.
    if (eq == std::string::npos || eq == 0 || eq + 1 == t.size())
      throw BookError(where + ": \"" + t + "\" is not key=value");
    for (const auto& [key, value] : items)
      if (key == t.substr(0, eq)) throw BookError(where + ": " + key + " is given twice");
    items.emplace_back(t.substr(0, eq), t.substr(eq + 1));
  }
  return Params(where, std::move(items));
}

// The whole text must be used up: "3x" stops at the x and is refused, as are "0", "-2" and a
// number too large for int, which from_chars reports through ec.
int WholeNumber(const std::string& text, const std::string& where, const char* what) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < 1)
    throw BookError(where + ": " + what + " \"" + text + "\" is not a number from 1");
  return v;
}

}  // namespace

const std::string* Params::Find(const std::string& key) const {
  // The key is recorded before the search, so an optional key that is absent still counts as known
  // and appears in the list Done prints.
  asked_.insert(key);
  for (const auto& [k, v] : items_)
    if (k == key) return &v;
  return nullptr;
}

// Goes through Find, so merely testing for a key is enough to make Done accept it.
bool Params::Has(const std::string& key) const { return Find(key) != nullptr; }

void Params::Fail(const std::string& key, const std::string& problem) const {
  throw BookError(where_ + ": " + key + ": " + problem);
}

// The fallback is returned as it is, without the range check, so a caller may pass one outside min
// to max.
float Params::Number(const std::string& key, float fallback, float min, float max) const {
  const std::string* text = Find(key);
  if (!text) return fallback;
  float v = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
  // from_chars accepts "inf" and "nan". A nan would slip through the range test below, because
  // both comparisons with it are false, so it must be refused first.
  if (ec != std::errc() || end != text->data() + text->size() || !std::isfinite(v))
    Fail(key, "\"" + *text + "\" is not a number");
  if (v < min || v > max) Fail(key, *text + " is outside " + Format(min) + " to " + Format(max));
  return v;
}

int Params::Int(const std::string& key, int fallback, int min, int max) const {
  const std::string* text = Find(key);
  if (!text) return fallback;
  int v = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
  if (ec != std::errc() || end != text->data() + text->size()) Fail(key, "\"" + *text + "\" is not a whole number");
  if (v < min || v > max) Fail(key, *text + " is outside " + std::to_string(min) + " to " + std::to_string(max));
  return v;
}

// The fallback is not checked against the allowed words, which lets LookOf use "" to mean that no
// dune profile was given.
std::string Params::Word(const std::string& key, const std::string& fallback,
                         const std::vector<std::string>& allowed) const {
  const std::string* text = Find(key);
  if (!text) return fallback;
  for (const std::string& a : allowed)
    if (a == *text) return a;
  Fail(key, "\"" + *text + "\" is not one of " + Join(allowed));
}

std::vector<std::string> Params::Words(const std::string& key, const std::vector<std::string>& allowed) const {
  std::vector<std::string> out;
  const std::string* text = Find(key);
  if (!text) return out;
  std::size_t start = 0;
  // The last word has no comma after it, so its end is clamped to the text size and start then
  // becomes size + 1, ending the loop. For "a,b" start goes 0, 2, 4. The <= matters for a trailing
  // comma: "a," leaves start at 2, equal to the size, and the empty word is looked up and refused
  // unless it is allowed.
  while (start <= text->size()) {
    const std::size_t comma = std::min(text->find(',', start), text->size());
    const std::string word = text->substr(start, comma - start);
    bool known = false;
    for (const std::string& a : allowed) known = known || a == word;
    if (!known) Fail(key, "\"" + word + "\" is not one of " + Join(allowed));
    out.push_back(word);
    start = comma + 1;
  }
  return out;
}

// Reports the first unread key in the order of the line, and lists the keys asked for so far in
// alphabetical order.
void Params::Done() const {
  for (const auto& [key, value] : items_)
    if (!asked_.contains(key)) {
      std::vector<std::string> known(asked_.begin(), asked_.end());
      throw BookError(where_ + ": unknown key \"" + key + "\"" +
                      (known.empty() ? std::string() : " (" + Join(known) + ")"));
    }
}

namespace {

// One line of the book, with the file and the line number it came from.
struct BookLine {
  std::string source;
  int number = 0;
  std::string text;
};

void SplitLines(const std::string& text, const std::string& source, std::vector<BookLine>& out) {
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) out.push_back({source, n, line});
}

// A book file is a few hundred lines.
constexpr std::size_t kBookFileMaxBytes = std::size_t{4} << 20;

std::string ReadBookFile(const std::string& path, const std::string& where) {
  FileContent<std::string> text = Files::ReadAllText(path, kBookFileMaxBytes);
  if (!text) {
    const std::string named = where.empty() ? path : where + ": " + path;
    throw BookError(text.missing ? named + ": cannot be read" : (where.empty() ? "" : where + ": ") + text.error);
  }
  return text.data;
}

// The lines of `path` with every `include FILE` line replaced by the lines
// of FILE (a name beside the including file).
void ReadLines(const std::string& path, const std::string& where, int depth, std::vector<BookLine>& out) {
  std::vector<BookLine> lines;
  SplitLines(ReadBookFile(path, where), path, lines);
  for (BookLine& line : lines) {
    const std::vector<std::string> tokens = Tokens(line.text.substr(0, line.text.find('#')));
    const bool indented = !line.text.empty() && (line.text[0] == ' ' || line.text[0] == '\t');
    if (tokens.empty() || indented || tokens[0] != "include") {
      out.push_back(std::move(line));
      continue;
    }
    const std::string here = line.source + ":" + std::to_string(line.number);
    if (tokens.size() != 2) throw BookError(here + ": include takes one file name (include map1.txt)");
    if (depth >= 4) throw BookError(here + ": includes nest too deep");
    ReadLines((std::filesystem::path(path).parent_path() / tokens[1]).string(), here, depth + 1, out);
  }
}

LevelBook ParseLines(const std::vector<BookLine>& lines, const std::string& source) {
  LevelBook book;
  int inMap = 0;
  for (const BookLine& bookLine : lines) {
    const std::string& line = bookLine.text;
    const std::string where = bookLine.source + ":" + std::to_string(bookLine.number);
    const std::string content = line.substr(0, line.find('#'));
    const std::vector<std::string> tokens = Tokens(content);
    if (tokens.empty()) continue;
    const bool indented = content[0] == ' ' || content[0] == '\t';
    if (indented) {
      if (book.levels.empty()) throw BookError(where + ": a piece of a level comes before any level line");
      LevelEntry& level = book.levels.back();
      level.pieces.push_back(
          {tokens[0], ParamsOf(tokens, 1, where + ": level " + std::to_string(level.number) + ": " + tokens[0])});
      continue;
    }
    if (tokens[0] == "map") {
      if (tokens.size() < 2) throw BookError(where + ": map needs its number (map 1)");
      const int number = WholeNumber(tokens[1], where, "map");
      if (number != static_cast<int>(book.maps.size()) + 1)
        throw BookError(where + ": maps are numbered 1, 2, ... in order; expected map " +
                        std::to_string(book.maps.size() + 1));
      book.maps.push_back({number, ParamsOf(tokens, 2, where + ": map")});
      inMap = 0;
    } else if (tokens[0] == "level") {
      if (book.maps.empty()) throw BookError(where + ": a level comes before any map line");
      if (tokens.size() < 2) throw BookError(where + ": level needs its number (level 1)");
      const int number = WholeNumber(tokens[1], where, "level");
      if (number != static_cast<int>(book.levels.size()) + 1)
        throw BookError(where + ": levels are numbered 1, 2, ... in order over all maps; expected level " +
                        std::to_string(book.levels.size() + 1));
      LevelEntry level;
      level.number = number;
      level.map = static_cast<int>(book.maps.size());
      level.numberInMap = ++inMap;
      level.options = ParamsOf(tokens, 2, where + ": level " + tokens[1]);
      book.levels.push_back(std::move(level));
    } else if (tokens[0] == "include") {
      throw BookError(where + ": include works in a book read from a file");
    } else {
      throw BookError(where + ": unknown line \"" + tokens[0] +
                      "\" (map, level, include, or an indented piece of the level above)");
    }
  }
  if (book.levels.empty()) throw BookError(source + ": no levels");
  return book;
}

}  // namespace

LevelBook ParseLevelBook(const std::string& text, const std::string& source) {
  std::vector<BookLine> lines;
  SplitLines(text, source, lines);
  return ParseLines(lines, source);
}

LevelBook ReadLevelBook(const std::string& path) {
  std::vector<BookLine> lines;
  ReadLines(path, "", 0, lines);
  return ParseLines(lines, path);
}

}  // namespace levels
