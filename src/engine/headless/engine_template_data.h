// Registers the template-data readers of every engine component type
// (physics, drawing, sound; the keys are listed in platform/
// template_data.h). MakeHeadlessRuntime and MakeWindowedRuntime call it;
// calling it again does nothing, so a type the game registered again in
// between keeps the game's reader.
#pragma once

namespace engine {

void RegisterEngineComponentFactories();

}  // namespace engine
