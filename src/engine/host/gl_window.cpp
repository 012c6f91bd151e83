#include "engine/host/gl_window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/host/key_value_store.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// Once the graphics driver is unloaded, what its own statics held looks leaked. So it stays.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
#endif

VideoSystem::VideoSystem(const char* driver) {
    if (driver) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        // Nobody reads this driver's events, so a signal turned into one would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw StartError(fmt::format("no display: {}", SDL_GetError()));
}

VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const char* title, Vec2i size, std::uint32_t flags) {
#ifdef __SANITIZE_ADDRESS__
    // The graphics driver never frees what it allocates on starting.
    const __lsan::ScopedDisabler driverStart;
#endif
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The renderer has a depth buffer of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        const std::string reason = fmt::format("cannot draw with OpenGL ES 3: {}", SDL_GetError());
        if (_window) SDL_DestroyWindow(_window);
        throw StartError(reason);
    }
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
}
