// A component of the menu scene with no fields that does nothing at run
// time; a scene object may carry it without any effect.
#pragma once

#include "platform/scene.h"

class Prueba : public Component {};
