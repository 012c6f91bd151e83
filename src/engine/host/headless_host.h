#pragma once

#include <vector>

#include "engine/host/host.h"

/// A device with no display and a simulated clock. Every frame lasts equally long, input is whatever has been queued,
/// and sounds and rumbles are written down in place of being played.
class HeadlessHost : public Host {
public:
    struct RumbleRecord {
        float amplitude, frequency, seconds;
    };

    explicit HeadlessHost(Vec2i size = {540, 1170}, int framesPerSecond = 60);

    bool canRumble = true;
    std::vector<RumbleRecord> rumbles;
    /// The length in seconds of each clip played.
    std::vector<float> sounds;

    // Input for the next frame. Positions are pixels from the bottom left.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();
    void Cancel();
    void Queue(PointerEvent event);
    void PressKey(Key key);

    void SetMetrics(const ScreenMetrics& metrics) { _metrics = metrics; }
    [[nodiscard]] double FrameSeconds() const { return _frameSeconds; }
    void SetFrameSeconds(double seconds) { _frameSeconds = seconds; }
    /// Moves the wall clock alone, as time spent in the background does.
    void AdvanceWallClock(double seconds) { _wallSeconds += seconds; }

    HostFrame NextFrame() override;
    [[nodiscard]] ScreenMetrics Metrics() const override { return _metrics; }
    [[nodiscard]] WallTime Now() const override;

    void PlaySound(const AudioClip& clip) override;
    void StopSounds() override { _soundsEnd = _wallSeconds; }
    [[nodiscard]] bool IsSoundPlaying() const override { return _wallSeconds < _soundsEnd; }

    [[nodiscard]] bool CanRumble() const override { return canRumble; }
    void Rumble(float amplitude, float frequency, float seconds) override;

private:
    ScreenMetrics _metrics;
    HostFrame _next;
    Vec2 _pointer;
    double _frameSeconds;
    double _wallSeconds = 0;
    double _soundsEnd = 0;
};
