#pragma once

#include <string_view>

#include "engine/injection/container.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "foundation/saves/i_preferences_manager.h"

namespace Tamvel::Game {

/// The one owner of the player's record. It reads the store once, when it is made, and writes through from then on.
class PreferencesManager final : public Tracked, public IPreferencesManager, public IHyperCasualPreferencesManager {
public:
    static constexpr std::string_view StoreKey = "PreferencesData";

    PreferencesManager();

    void Save() override;
    void Reset() override;

    [[nodiscard]] bool Music() const override { return _data.Music; }
    void SetMusic(bool on) override { Write(_data.Music, on); }
    [[nodiscard]] bool Sound() const override { return _data.Sound; }
    void SetSound(bool on) override { Write(_data.Sound, on); }
    [[nodiscard]] bool Vibration() const override { return _data.Vibration; }
    void SetVibration(bool on) override { Write(_data.Vibration, on); }
};

class PreferencesManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.Create<PreferencesManager>().As<IPreferencesManager, IHyperCasualPreferencesManager>();
    }
};

}  // namespace Tamvel::Game
