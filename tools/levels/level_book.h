// The level book: the text file from which the level tool builds every
// level (tools/levels/levels.txt). A designer edits a line and regenerates.
//
//   # comments run to the end of the line
//   map 1 profile=terreno_pasto hills=terreno_arena
//   level 1 seed=4 grass=3
//     tower x=20 mat=wood in=s
//     candy x=14 h=7
//
// An `include map1.txt` line reads that file's lines in its place (a book
// read from a file only; messages name the file each line came from).
// A `map` line opens a map: the levels after it belong to it, numbered on
// from the levels before. A `level` line gives the level's options; each
// indented line under it is one piece of the level: a structure or a
// terrain feature (structures.h lists the vocabulary). Every option and
// parameter is key=value; unknown keys and bad values are refused with the
// file, the line and the key:
//   levels.txt:12: level 3: tower: floors: 7 is outside 1 to 4
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace levels {

// An error in the level book or in a level it describes, with its place.
struct BookError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The key=value pairs of one line, read by name. Every read marks the key as
// known; Done() refuses the keys nobody asked for.
class Params {
 public:
  Params() = default;
  Params(std::string where, std::vector<std::pair<std::string, std::string>> items)
      : where_(std::move(where)), items_(std::move(items)) {}

  const std::string& Where() const { return where_; }
  bool Has(const std::string& key) const;
  float Number(const std::string& key, float fallback, float min, float max) const;
  int Int(const std::string& key, int fallback, int min, int max) const;
  bool Flag(const std::string& key, bool fallback = false) const { return Int(key, fallback ? 1 : 0, 0, 1) == 1; }
  // One of `allowed`; `fallback` when the key is missing.
  std::string Word(const std::string& key, const std::string& fallback, const std::vector<std::string>& allowed) const;
  // A comma-separated list of words, each one of `allowed`.
  std::vector<std::string> Words(const std::string& key, const std::vector<std::string>& allowed) const;
  void Done() const;
  [[noreturn]] void Fail(const std::string& key, const std::string& problem) const;

 private:
  const std::string* Find(const std::string& key) const;
  std::string where_;  // "levels.txt:12: tower"
  std::vector<std::pair<std::string, std::string>> items_;
  mutable std::set<std::string> asked_;
};

struct PieceEntry {
  std::string kind;
  Params params;
};

struct LevelEntry {
  int number = 0;       // 1-based, over all maps
  int map = 0;          // 1-based
  int numberInMap = 0;  // 1-based
  Params options;
  std::vector<PieceEntry> pieces;
};

struct MapEntry {
  int number = 0;
  Params options;
};

struct LevelBook {
  std::vector<MapEntry> maps;
  std::vector<LevelEntry> levels;
};

// `source` names the file in messages. Throws BookError.
LevelBook ParseLevelBook(const std::string& text, const std::string& source);
// The book in the file `path`, whose `include FILE` lines (FILE beside it)
// stand for the lines of FILE: one file per map, so that the maps can be
// written apart. Messages name the file each line came from.
LevelBook ReadLevelBook(const std::string& path);

}  // namespace levels
