# The windowed tests draw the engine demo through the real OpenGL renderer;
# they open their window on SDL's offscreen driver (Mesa, no X server) unless
# SDL_VIDEODRIVER says otherwise.
if(TARGET test_engine_sdl)
  target_sources(test_engine_sdl PRIVATE ${CMAKE_SOURCE_DIR}/src/app/demo_scene.cpp)
  target_include_directories(test_engine_sdl PRIVATE ${CMAKE_SOURCE_DIR}/src/app)
endif()
