/*
 * Sets up the video system first and destroys it last, after the hidden window.
 */
#include "engine/host/offscreen_context.h"

#include <SDL.h>

OffscreenContext::OffscreenContext() : _video("offscreen"), _window("", {16, 16}, SDL_WINDOW_HIDDEN) {}
