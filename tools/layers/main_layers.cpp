// tirachinas-layers: checks the rules of the house (which folder may include
// which, include_rules.h) over a source tree and names every include that
// breaks one; --rules prints the rules as the README's tables.
#include <cstdio>
#include <string>

#include "cli/command_line.h"
#include "include_rules.h"

int main(int argc, char** argv) {
  CommandLine cl("tirachinas-layers",
                 "Checks every #include of the C++ files under src/, tests/, bench/ and tools/ against the rules of "
                 "the house and names each one that breaks a rule.\n"
                 "Exit status: 0 none broken, 1 some broken, 2 bad arguments.");
  std::string root = TIRACHINAS_SOURCE_DIR;
  bool rules = false;
  cl.Folder("--root", root, "The source tree to check (default: the one this was built from)");
  cl.Flag("--rules", rules, "Print the rules as Markdown tables and check nothing");
  if (auto code = cl.Parse(argc, argv)) return *code;
  if (rules) {
    std::fputs(layers::RulesTable().c_str(), stdout);
    return 0;
  }
  const std::vector<layers::Finding> found = layers::CheckIncludes(root);
  for (const layers::Finding& f : found) std::printf("%s\n", layers::Describe(f).c_str());
  if (!found.empty()) {
    std::printf("tirachinas-layers: %zu includes break the rules of the house (README, \"The rules of the house\")\n",
                found.size());
    return 1;
  }
  std::printf("tirachinas-layers: every include keeps the rules of the house\n");
  return 0;
}
