#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/host/input.h"
#include "engine/scene/time.h"

struct AudioClip;
struct DrawList;

/// The portrait picture that the game draws, in pixels.
struct ScreenMetrics {
    Vec2i size{540, 1170};
    Rect safeArea{0, 0, 540, 1170};
};

struct PointerEvent {
    enum class Kind {
        Down,
        Move,
        Up,
        /// The press ended without a release: the window lost the pointer. It clicks nothing.
        Cancel
    };

    Kind kind;
    /// Pixels from the bottom left of the picture.
    Vec2 position;
};

/// What happened outside since the last frame.
struct HostFrame {
    double seconds = 0;
    std::vector<PointerEvent> pointer;
    std::vector<Key> keys;
};

/// The device that an application runs on: a window, or nothing at all.
class Host {
public:
    virtual ~Host() = default;

    virtual HostFrame NextFrame() = 0;
    [[nodiscard]] virtual ScreenMetrics Metrics() const = 0;
    [[nodiscard]] virtual WallTime Now() const = 0;

    virtual void PlaySound(const AudioClip& clip) = 0;
    virtual void StopSounds() = 0;
    [[nodiscard]] virtual bool IsSoundPlaying() const = 0;

    [[nodiscard]] virtual bool CanRumble() const = 0;
    /// Replaces whatever is playing; an amplitude of 0 stops it.
    virtual void Rumble(float amplitude, float frequency, float seconds) = 0;
};
