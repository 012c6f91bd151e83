#pragma once

#include <cstdint>

#include "engine/core/math.h"

struct SDL_Window;

/// SDL's video system, started for as long as this lives.
class VideoSystem {
public:
    /// `driver` is null for the display's own. Throws `StartError`.
    explicit VideoSystem(const char* driver);
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

/// An SDL window whose OpenGL ES 3 context is current.
class GlWindow {
public:
    /// Throws `StartError`.
    GlWindow(const char* title, Vec2i size, std::uint32_t flags);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    [[nodiscard]] SDL_Window* Get() const { return _window; }

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};
