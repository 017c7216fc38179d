// A working copy of a content folder under the system's temporary folder,
// for tools that try content before it is written into the tree: the JSON
// files copied, the art folder linked, the levels left for the caller to
// write. Removed with its contents when the object goes (in the process
// that made it; forked workers leave it alone).
#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace tools {

class StagedContent {
 public:
  // `withLevels`: copy the source's levels too. Throws std::runtime_error
  // naming the folder when the copy cannot be made.
  StagedContent(const std::string& source, bool withLevels);
  ~StagedContent();
  StagedContent(const StagedContent&) = delete;
  StagedContent& operator=(const StagedContent&) = delete;

  // The content folder (it holds levels/) and a spare folder beside it for
  // the player's files.
  std::string Content() const { return root_ + "/content"; }
  std::string Scratch() const { return root_ + "/scratch"; }

 private:
  std::string root_;
  pid_t owner_;
};

// Sets `cantidaCaramelosTotal` in a catalogue file's text, leaving the rest
// of the file as it is; throws std::runtime_error when the file cannot be
// read or written or has no such field.
void WriteCandyTotal(const std::string& catalogueFile, int total);

// Sets the `requisitoStarts` of each map's entry, in order, in the level
// select's file (content/level_select.json), leaving the rest as it is;
// false when the file does not exist. Throws std::runtime_error when it
// cannot be read or written or holds fewer maps.
bool WriteMapRequirements(const std::string& levelSelectFile, const std::vector<int>& stars);

}  // namespace tools
