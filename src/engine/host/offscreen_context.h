#pragma once

#include "engine/host/gl_window.h"

/// Makes an OpenGL ES 3 context current, with no display, for as long as it lives. Throws `StartError`.
class OffscreenContext {
public:
    OffscreenContext();

private:
    VideoSystem _video;
    GlWindow _window;
};
