#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

/// Mono samples, -1 to 1.
struct AudioClip {
    static constexpr int SampleRate = 44100;
    std::vector<float> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Plays clips once each, over one another. Without an audio device it plays nothing.
class AudioSource final : public Component {
public:
    void PlayOneShot(const AudioClip& clip);
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
};
