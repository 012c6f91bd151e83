/*
 * Plays the part of a device in memory. Queued input gathers in _next until NextFrame hands it
 * over, and one simulated clock, _wallSeconds, decides both what Now returns and when sounds end.
 * That clock moves only in NextFrame and AdvanceWallClock, never by real time.
 */
#include "engine/host/headless_host.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/host/audio.h"

HeadlessHost::HeadlessHost(Vec2i size, int framesPerSecond)
    : _metrics{size, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}},
      _frameSeconds(1.0 / framesPerSecond) {}

void HeadlessHost::Press(Vec2 position) {
    Queue({PointerEvent::Kind::Down, position});
}

void HeadlessHost::Move(Vec2 position) {
    Queue({PointerEvent::Kind::Move, position});
}

// A release brings no position of its own, so it happens where the last queued event was.
void HeadlessHost::Release() {
    Queue({PointerEvent::Kind::Up, _pointer});
}

void HeadlessHost::Cancel() {
    Queue({PointerEvent::Kind::Cancel, _pointer});
}

void HeadlessHost::Queue(PointerEvent event) {
    _pointer = event.position;
    _next.pointer.push_back(event);
}

void HeadlessHost::PressKey(Key key) {
    _next.keys.push_back(key);
}

HostFrame HeadlessHost::NextFrame() {
    _wallSeconds += _frameSeconds;
    _next.seconds = _frameSeconds;
    return std::exchange(_next, {});
}

WallTime HeadlessHost::Now() const {
    using namespace std::chrono;
    constexpr sys_days FirstDay = 2025y / January / 1;
    return FirstDay + round<WallTime::duration>(duration<double>(_wallSeconds));
}

// Clips overlap, so the latest end counts: 2 s of sound started at 0 s and 0.5 s started at 1 s
// end at 2 s.
void HeadlessHost::PlaySound(const AudioClip& clip) {
    sounds.push_back(static_cast<float>(clip.samples.size()) / AudioClip::SampleRate);
    _soundsEnd = std::max(_soundsEnd, _wallSeconds + sounds.back());
}

void HeadlessHost::Rumble(float amplitude, float frequency, float seconds) {
    rumbles.push_back({amplitude, frequency, seconds});
}
