// The OpenGL entry points: OpenGL 3.3 core on the desktop, whose vendor
// library exports them, so they are linked directly instead of being looked
// up at run time; OpenGL ES 3.0 in the web build (WebGL 2, from emscripten's
// own library). The renderer keeps to what both have.
//
// kShaderHeader opens every shader's text: the language version of the
// context and, for OpenGL ES, the default precisions; the shaders' own text
// starts after it.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
inline constexpr const char kShaderHeader[] =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\nprecision highp "
    "sampler2DArray;\n";
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
inline constexpr const char kShaderHeader[] = "#version 330 core\n";
#endif
