#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

struct AudioClip;

/// The audio device, opened when the first clip is played. Where there is none, clips are dropped.
class Speaker {
public:
    Speaker() = default;
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void Play(const AudioClip& clip);
    void Stop();
    [[nodiscard]] bool IsPlaying() const;

private:
    void Open();
    /// Called on the device's own thread.
    static void Fill(void* speaker, std::uint8_t* stream, int bytes);

    bool _tried = false;
    std::uint32_t _device = 0;
    mutable std::mutex _mutex;
    /// The sum of all clips from now on.
    std::deque<float> _mix;
};
