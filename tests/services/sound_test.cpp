/*
 * Checks which clip the sound manager plays for a kind of sound, and that muting silences it.
 */
#include "foundation/saves/preferences_manager.h"
#include "services/sound/sound_manager.h"
#include "support/engine_test.h"

namespace {

using SoundTest = EngineTest;

AudioClipPtr Silence(std::size_t seconds) {
    return std::make_shared<const AudioClip>(AudioClip{std::vector<float>(seconds * AudioClip::SampleRate)});
}

TEST_F(SoundTest, PlaysTheFirstClipOfAKindUntilMuted) {
    constexpr SoundTypes Swish{1}, Unlisted{2};
    Container().Install<Tamvel::Game::PreferencesManagerInstaller>();
    const SceneObject& object = Build([&](SceneObject& root) {
        auto& manager = root.Add<SoundManager>();
        manager.audioSource = root.Add<AudioSource>();
        // The two clips of one kind differ in length, so the host's record tells which was played.
        manager.soundList = {{Swish, Silence(1)}, {Swish, Silence(2)}};
    });
    SoundManager::PlaySound(Unlisted);
    SoundManager::PlaySound(Swish);

    object.Get<SoundManager>()->ChangeMuteStatus();
    SoundManager::PlaySound(Swish);
    // One entry in all: neither the unlisted kind nor the muted request added a sound.
    EXPECT_THAT(host.sounds, testing::ElementsAre(1));
    EXPECT_FALSE(host.IsSoundPlaying());
}

}  // namespace
