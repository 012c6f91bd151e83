/*
 * Runs an application in an SDL window. Until the window is closed, Run polls events, steps the
 * application, shows the picture drawn in the pass before, waits until the next frame is due and
 * draws the new one. PollEvents deals with window and lifecycle events itself and gives the rest
 * to WindowInput, whose gathered input leaves through NextFrame. In the background the loop saves,
 * cancels the pointer and waits.
 */
#include "engine/host/window_host.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/application.h"
#include "engine/graphics/draw_list.h"
#include "engine/host/gl_window.h"
#include "engine/host/key_value_store.h"
#include "engine/host/picture_size.h"
#include "engine/host/speaker.h"
#include "engine/host/vibrator.h"
#include "engine/host/window_input.h"
#include "engine/render/renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int DefaultFrameRate = 60;
/// A signal does not wake a wait for events, so the wait ends by itself this often.
constexpr int BackgroundWaitMilliseconds = 250;

struct Hints {
    Hints() {
        // Without these two, SDL can report a touch as a mouse press as well, or the reverse, and
        // one press would arrive twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Lets the click that brings the window into focus reach the game too.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
#ifdef __linux__
        // Left to itself, SDL answers a missing display with a window that nobody sees.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
    }
};

// The default phone picture, shrunk to nine tenths of the usable height if need be: 1000 units
// give a height of 900 and a width of 900 * 540 / 1170 = 415.
Vec2i SizeForDisplay() {
    const Vec2i phone = ScreenMetrics().size;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return phone;
    const int height = std::min(usable.h * 9 / 10, phone.y);
    return {height * phone.x / phone.y, height};
}

}  // namespace

struct WindowHost::Impl {
    Impl(const std::string& title, std::optional<Vec2i> size)
        : window(title.c_str(), size ? *size : SizeForDisplay(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {
        SDL_GL_SetSwapInterval(1);
        // Text input would bring up a phone's keyboard.
        SDL_StopTextInput();
        Measure();
    }

    // On a high-density display a window has more pixels than units. Both are kept, since SDL
    // gives mouse positions in units while the picture is laid out in pixels.
    void Measure() {
        Vec2i units;
        SDL_GetWindowSize(window.Get(), &units.x, &units.y);
        SDL_GL_GetDrawableSize(window.Get(), &layout.windowPixels.x, &layout.windowPixels.y);
        picture = FitPortrait(layout.windowPixels);
        layout.windowUnits = glm::max(units, 1);
        // Centres the picture: 1920x1080 pixels hold one of 607x1080, which starts at (656, 0).
        layout.origin = (layout.windowPixels - picture) / 2;
    }

    void HandleWindowEvent(std::uint8_t event) {
        switch (event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The picture has moved under the pointer, which would read as a drag.
                input.Cancel();
                return Measure();
            case SDL_WINDOWEVENT_FOCUS_LOST: return input.Cancel();
            default: return;
        }
    }

    void PollEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            switch (event.type) {
                case SDL_QUIT:
                case SDL_APP_TERMINATING: closed = true; break;
                case SDL_APP_WILLENTERBACKGROUND: suspended = true; break;
                case SDL_APP_DIDENTERFOREGROUND: suspended = false; break;
                case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
                default: input.Handle(event, layout);
            }
        }
    }

    [[nodiscard]] bool IsInBackground() const {
        return suspended || (SDL_GetWindowFlags(window.Get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    }

    void WaitForForeground() {
        // A release that happens while the game is hidden may never arrive, so the press is ended
        // now.
        input.Cancel();
        while (IsInBackground() && !closed) {
            // With nullptr the event stays in the queue, where PollEvents finds it.
            SDL_WaitEventTimeout(nullptr, BackgroundWaitMilliseconds);
            PollEvents();
        }
        // Keeps the time spent away from counting as one long frame.
        lastFrame = Clock::now();
    }

    // Each frame is due one period after the last was due, not after now, so small delays do not
    // add up. At 50 per second, with the last due at 100 ms, the next is due at 120 ms even if it
    // is already 105; at 130 ms there is no wait.
    void WaitForNextFrame() {
        const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : DefaultFrameRate;
        // A late frame is not made up for by a burst of early ones.
        frameDue = std::max(frameDue + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(frameDue);
    }

    // Members are built in this order and destroyed in reverse. The hints have to be set before
    // the video system starts, because SDL picks its driver then, and the window has to go before
    // the video system does.
    Hints hints;
    VideoSystem video{nullptr};
    GlWindow window;
    Speaker speaker;
    Vibrator vibrator;
    WindowInput input;
    WindowInput::Layout layout;
    Vec2i picture;
    Clock::time_point lastFrame, frameDue;
    bool closed = false;
    bool suspended = false;
};

WindowHost::WindowHost(const std::string& title, std::optional<Vec2i> size)
    : _impl(std::make_unique<Impl>(title, size)) {}

WindowHost::~WindowHost() {
    // The window, speaker and vibrator use SDL until they are destroyed, so they go before
    // SDL_Quit.
    _impl.reset();
    SDL_Quit();
}

std::filesystem::path WindowHost::UserDataFolder(const std::string& program) {
    // SDL allocates this text, so SDL_free has to release it; the returned path is a copy.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", program.c_str()), SDL_free);
    if (!folder) throw StartError(fmt::format("no folder for the save ({}); name one with --data-dir", SDL_GetError()));
    return folder.get();
}

void WindowHost::Run(Application& application, EdgeSmoothing edges) {
    // Local to this function, so it is destroyed while the window still exists.
    Renderer renderer(edges);
    DrawList list;
    _impl->lastFrame = _impl->frameDue = Clock::now();
    // A frame is worked out while the driver still draws the one before, which is shown only then: a software
    // rasteriser draws on threads of its own, and would otherwise sit idle while the game steps.
    bool drawn = false;
    for (_impl->PollEvents(); !_impl->closed; _impl->PollEvents()) {
        if (_impl->IsInBackground()) {
            // A system may end a game in the background without telling it, so the save is written
            // before the wait.
            application.Store().Flush();
            _impl->WaitForForeground();
            // The picture drawn before the wait is not shown; the next pass draws a new one
            // without a swap.
            drawn = false;
            continue;
        }
        application.Step();
        application.Collect(list);
        if (drawn) {
            SDL_GL_SwapWindow(_impl->window.Get());
            _impl->WaitForNextFrame();
        }
        renderer.Draw(list, WindowPlace{_impl->layout.windowPixels, _impl->layout.origin});
        renderer.Submit();
        drawn = true;
    }
}

// Measures from the call before, or from the return to the foreground, and moves lastFrame on. A
// second call within one frame would split its time.
HostFrame WindowHost::NextFrame() {
    HostFrame frame = _impl->input.Take();
    const Clock::time_point now = Clock::now();
    frame.seconds = std::chrono::duration<double>(now - std::exchange(_impl->lastFrame, now)).count();
    return frame;
}

ScreenMetrics WindowHost::Metrics() const {
    const Vec2 size = _impl->picture;
    return {_impl->picture, {0, 0, size.x, size.y}};
}

// This clock can be set back or forward, so frame lengths are taken from the steady one instead.
WallTime WindowHost::Now() const {
    return std::chrono::system_clock::now();
}

void WindowHost::PlaySound(const AudioClip& clip) {
    _impl->speaker.Play(clip);
}

void WindowHost::StopSounds() {
    _impl->speaker.Stop();
}

bool WindowHost::IsSoundPlaying() const {
    return _impl->speaker.IsPlaying();
}

bool WindowHost::CanRumble() const {
    return _impl->vibrator.Exists();
}

// The frequency is dropped, as Vibrator takes only a strength and a length.
void WindowHost::Rumble(float amplitude, float /*frequency*/, float seconds) {
    _impl->vibrator.Play(amplitude, seconds);
}
