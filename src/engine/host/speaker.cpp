/*
 * Mixes clips into one queue of samples and plays it through SDL. Play adds a clip to the queue
 * from its front, so clips overlap, while Fill takes samples off the front on the audio thread.
 * Both threads use _mix, so it is touched only under _mutex.
 */
#include "engine/host/speaker.h"

#include <algorithm>
#include <span>

#include <SDL.h>

#include "engine/host/audio.h"

Speaker::~Speaker() {
    // Closing the device ends the callbacks before _mix and _mutex are destroyed.
    if (_device) SDL_CloseAudioDevice(_device);
    if (_tried) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Open() {
    // Set even if opening fails, so that it is tried only once.
    _tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    const SDL_AudioSpec format{.freq = AudioClip::SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = 512,
                               .callback = &Speaker::Fill,
                               .userdata = this};
    _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens a device paused.
    if (_device) SDL_PauseAudioDevice(_device, 0);
}

void Speaker::Play(const AudioClip& clip) {
    if (!_tried) Open();
    if (!_device) return;
    const std::scoped_lock lock(_mutex);
    // With 100 samples left, a clip of 300 makes the queue 300 long; the added ones start at 0.
    _mix.resize(std::max(_mix.size(), clip.samples.size()));
    for (std::size_t i = 0; i < clip.samples.size(); ++i) _mix[i] += clip.samples[i];
}

void Speaker::Stop() {
    const std::scoped_lock lock(_mutex);
    _mix.clear();
}

bool Speaker::IsPlaying() const {
    const std::scoped_lock lock(_mutex);
    return !_mix.empty();
}

void Speaker::Fill(void* speaker, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<Speaker*>(speaker);
    const std::scoped_lock lock(self._mutex);
    for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
        // Overlapping clips can add up to more than 1, so the sum is clamped on its way out. An
        // empty queue plays silence.
        sample = self._mix.empty() ? 0 : std::clamp(self._mix.front(), -1.f, 1.f);
        if (!self._mix.empty()) self._mix.pop_front();
    }
}
