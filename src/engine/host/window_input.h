#pragma once

#include <cstdint>
#include <optional>

#include "engine/host/host.h"

union SDL_Event;

/// Turns a window's mouse, finger and key events into the game's one pointer and its keys.
class WindowInput {
public:
    /// Where the picture lies in the window.
    struct Layout {
        /// In the units of mouse events, which on a dense display are larger than pixels.
        Vec2 windowUnits{1};
        Vec2i windowPixels{1};
        /// The picture's bottom left corner.
        Vec2i origin;
    };

    void Handle(const SDL_Event& event, const Layout& layout);
    /// Ends the press, if there is one, without a release.
    void Cancel();
    /// What has gathered since the last call.
    HostFrame Take();

private:
    /// The mouse, or a finger.
    using Source = std::int64_t;

    void Pointer(PointerEvent::Kind kind, Source source, Vec2 fractionFromTopLeft, const Layout& layout);

    HostFrame _frame;
    std::optional<Source> _holder;
};
