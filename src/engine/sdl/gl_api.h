// OpenGL 3.3 core entry points. The GL vendor library exports them, so they
// are linked directly instead of being looked up at run time.
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
