/*
 * Passes each call to the current application's host without naming the source, which keeps no
 * state of its own.
 */
#include "engine/host/audio.h"

#include "engine/application.h"
#include "engine/host/host.h"

void AudioSource::PlayOneShot(const AudioClip& clip) {
    Application::Current().GetHost().PlaySound(clip);
}

void AudioSource::Stop() {
    Application::Current().GetHost().StopSounds();
}

bool AudioSource::IsPlaying() const {
    return Application::Current().GetHost().IsSoundPlaying();
}
