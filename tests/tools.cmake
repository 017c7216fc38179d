# The tools' own code (tests/tools): the level book, the ground, the
# structures' checks, the at-rest check, the process pool and the solver's
# events, and the soak's checks. The level tool as a program:
# tests/levels_tool.cmake. The solver's search of level 1 takes ten seconds
# or more.
if(TARGET tirachinas_levels AND TARGET tirachinas_solver AND TARGET tirachinas_soak AND TARGET tirachinas_layers)
  tirachinas_test_folder(tools LINKS tirachinas_levels tirachinas_solver tirachinas_tools_common tirachinas_soak
    tirachinas_layers tirachinas_fuzz_harness SLOW "SolverSearch.WinsTheFirstLevelWithOneLaunch")
endif()
