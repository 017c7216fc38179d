/*
 * Answers from Application's quit request alone; the input script running out doesn't count.
 */
#include "engine/headless/headless_backend.h"

#include "platform/time.h"

namespace engine {

bool HeadlessBackend::KeepRunning() { return !Application::QuitRequested(); }

}  // namespace engine
