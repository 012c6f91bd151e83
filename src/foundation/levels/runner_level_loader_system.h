#pragma once

#include <memory>
#include <vector>

#include "engine/injection/container.h"

class IHyperCasualPreferencesManager;

/// Templates that have a `RunnerLevel` on their root.
using RunnerLevelList = std::vector<std::shared_ptr<const ObjectTemplate>>;

/// Picks a level from a list of runner levels by the level number alone. With an empty list, as in the shipped
/// game, it does nothing.
class RunnerLevelLoaderSystem final : public Injectable, public IInitializable {
public:
    /// The chosen level's place in the list, from 1.
    int Index = 0;
    int LevelIndex = 0;

    void Inject(Injector& inject) override;
    void Initialize() override;

    [[nodiscard]] const std::shared_ptr<const ObjectTemplate>& GetLevel() const { return _level; }

private:
    Ref<SignalBus> _signalBus;
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    RunnerLevelList _levelPathsByIndex;
    int _playingLevelIndex = 0;
    int _restartLevelIndex = 0;
    std::shared_ptr<const ObjectTemplate> _level;
};

class RunnerLevelLoaderSystemInstaller final : public Component, public Installer {
public:
    int _playingLevelIndex = -1;
    int _restartLevelIndex = 2;
    RunnerLevelList runnerLevels;

    void InstallBindings(DiContainer& container) override;
    /// Replaces the list by every runner level among the resources.
    void FillLevels();
};
