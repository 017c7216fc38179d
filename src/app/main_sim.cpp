// tirachinas-sim: a match run headless, for tests, tools and people.
#include "runner/match_sim.h"

int main(int argc, char** argv) { return RunSimCommand(argc, argv); }
