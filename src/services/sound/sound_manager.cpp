/*
 * Keeps the clip list, audio source and mute flag in one process-wide record, so that sounds can
 * be played without holding a SoundManager. OnCreate fills the record, and the flag mirrors the
 * saved sound switch, inverted.
 */
#include "services/sound/sound_manager.h"

#include <algorithm>

#include "engine/core/process_state.h"
#include "engine/injection/injector.h"
#include "foundation/saves/i_preferences_manager.h"

namespace {

struct SharedSound {
    std::vector<SoundData> _staticSoundList;
    Ref<AudioSource> _staticAudioSource;
    bool _muted = false;
};

SharedSound& Shared() {
    return ProcessWide<SharedSound>();
}

}  // namespace

void SoundManager::Inject(Injector& inject) {
    inject(_preferencesManager);
}

void SoundManager::PlaySound(SoundTypes soundType) {
    const SharedSound& shared = Shared();
    if (shared._muted) return;
    const auto row = std::ranges::find(shared._staticSoundList, soundType, &SoundData::soundType);
    // An unlisted kind is silently ignored; so is any kind before the first OnCreate, when the
    // list is still empty and the source unset.
    if (row != shared._staticSoundList.end()) shared._staticAudioSource->PlayOneShot(*row->audioClip);
}

void SoundManager::ChangeMuteStatus() {
    _preferencesManager->SetSound(!_preferencesManager->Sound());
    SetMutedStatus();
}

void SoundManager::OnCreate() {
    Shared()._staticSoundList = soundList;
    // The source must be stored before SetMutedStatus, which may have to stop it.
    Shared()._staticAudioSource = audioSource;
    SetMutedStatus();
}

// Muting also cuts off what is playing; unmuting does not bring it back.
void SoundManager::SetMutedStatus() {
    Shared()._muted = !_preferencesManager->Sound();
    if (Shared()._muted) StopPlayingAudio();
}

void SoundManager::StopPlayingAudio() {
    AudioSource& source = *Shared()._staticAudioSource;
    if (source.IsPlaying()) source.Stop();
}
