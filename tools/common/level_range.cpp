#include "level_range.h"

#include "cli/command_line.h"

namespace tools {

std::string LevelRangeRefusal(int first, int last, int count) {
  const std::string ofTheContent = "a level of the content, from 1 to " + std::to_string(count);
  if (first > count) return CommandLine::Refusal("--from", ofTheContent, std::to_string(first));
  if (last > count) return CommandLine::Refusal("--to", ofTheContent, std::to_string(last));
  if (last != 0 && last < first)
    return CommandLine::Refusal(
        "--to", "a level from " + std::to_string(first) + " (--from) on", std::to_string(last),
        "the range from " + std::to_string(first) + " to " + std::to_string(last) + " is empty");
  return "";
}

}  // namespace tools
