/*
 * Folds mouse, finger and key events into one pointer and a list of pressed keys. Handle turns
 * each position into a fraction of the window, Pointer decides whether its source counts and
 * converts it to picture pixels, and Take hands over what has gathered. The holder, the source
 * whose press is under way, is kept across Take, so a drag can span many frames.
 */
#include "engine/host/window_input.h"

#include <limits>
#include <utility>

#include <SDL.h>

namespace {

using Kind = PointerEvent::Kind;

constexpr std::int64_t Mouse = std::numeric_limits<std::int64_t>::min();

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_a: return Key::A;
        case SDLK_d: return Key::D;
        case SDLK_e: return Key::E;
        case SDLK_r: return Key::R;
        case SDLK_F1: return Key::F1;
        default: return {};
    }
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event, const Layout& layout) {
    const auto mouse = [&](Kind kind, Vec2 units) { Pointer(kind, Mouse, units / layout.windowUnits, layout); };
    const auto finger = [&](Kind kind) {
        Pointer(kind, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, layout);
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, {event.button.x, event.button.y});
        case SDL_MOUSEMOTION: return mouse(Kind::Move, {event.motion.x, event.motion.y});
        case SDL_FINGERDOWN: return finger(Kind::Down);
        case SDL_FINGERMOTION: return finger(Kind::Move);
        case SDL_FINGERUP: return finger(Kind::Up);
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat) _frame.keys.push_back(*key);
            return;
        default: return;
    }
}

void WindowInput::Pointer(Kind kind, Source source, Vec2 fractionFromTopLeft, const Layout& layout) {
    if (kind == Kind::Down) {
        // Without multi-touch, a second press is ignored while the first lasts. With it, the new
        // press cancels the old one and takes its place.
        if (_holder && !Input::IsMultiTouchEnabled()) return;
        Cancel();
        _holder = source;
    }
    const bool hovers = !_holder && source == Mouse && kind == Kind::Move;
    if (_holder != source && !hovers) return;
    // Freed only after the check above, which needs the holder to let its own release through.
    if (kind == Kind::Up) _holder.reset();
    // The y axis is turned to point up. In a window of 100 by 200 pixels with the origin at (0,
    // 50), the fraction (0.5, 0.25) becomes (50, 150) and then (50, 100) in the picture.
    const Vec2 inWindow = Vec2(fractionFromTopLeft.x, 1 - fractionFromTopLeft.y) * Vec2(layout.windowPixels);
    _frame.pointer.push_back({kind, inWindow - Vec2(layout.origin)});
}

void WindowInput::Cancel() {
    if (std::exchange(_holder, std::nullopt)) _frame.pointer.push_back({Kind::Cancel});
}

HostFrame WindowInput::Take() {
    return std::exchange(_frame, {});
}
