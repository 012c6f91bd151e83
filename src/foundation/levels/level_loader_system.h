#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/injection/container.h"
#include "foundation/levels/level.h"

class IHyperCasualPreferencesManager;

/// Picks the scene's level from the saved counters and announces it. Past the table's end the levels loop.
class LevelLoaderSystem final : public Injectable, public IInitializable {
public:
    int Index = 0;
    /// The level number that the player sees.
    int LevelIndex = 0;
    /// The restart level's number, when the table wrapped during this load.
    std::optional<std::string> OriginalLevelIndex;

    void Inject(Injector& inject) override;
    void Initialize() override;
    void Reset() { _playingLevelIndex = 0; }

    [[nodiscard]] const std::shared_ptr<const Level>& GetLevel() const { return _level; }
    /// Throws `ContentError` when there is no playable level at that path.
    [[nodiscard]] static std::shared_ptr<const Level> LoadLevel(const std::string& levelPath);

private:
    void MoveToExistingRow();

    Ref<SignalBus> _signalBus;
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    LevelPathTable _levelPathsByIndex;
    int _playingLevelIndex = 0;
    int _restartLevelIndex = 0;
    std::shared_ptr<const Level> _level;
};

/// Binds the loader. The loader starts the level as it initialises, so this stands last among a scene's installers.
class LevelLoaderSystemInstaller final : public Component, public Installer {
public:
    int _playingLevelIndex = -1;
    int _restartLevelIndex = 2;
    LevelPathTable _levelPathsByIndex;

    void InstallBindings(DiContainer& container) override;
};
