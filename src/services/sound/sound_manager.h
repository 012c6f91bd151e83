#pragma once

#include <vector>

#include "engine/host/audio.h"
#include "engine/scene/component.h"

namespace Tamvel::Game {
class IPreferencesManager;
}

/// The kinds of sound. The game has none yet.
enum class SoundTypes : int {};

struct SoundData {
    SoundTypes soundType{};
    AudioClipPtr audioClip;
};

/// Plays short clips by their kind. The one created last gives the list, the source and the mute state.
class SoundManager final : public Component {
public:
    std::vector<SoundData> soundList;
    Ref<AudioSource> audioSource;

    void Inject(Injector& inject) override;

    /// The first clip of that kind, over whatever is playing.
    static void PlaySound(SoundTypes soundType);
    /// Flips the saved sound switch.
    void ChangeMuteStatus();

private:
    void OnCreate() override;
    void SetMutedStatus();
    static void StopPlayingAudio();

    Ref<Tamvel::Game::IPreferencesManager> _preferencesManager;
};
