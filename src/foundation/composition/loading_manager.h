#pragma once

#include "engine/scene/component.h"

class GameManager;
class IAnalyticsSdk;
class IGameLoadingPanel;
class IHyperCasualPreferencesManager;
class ISceneManager;
class LevelLoaderSystem;

class ILoadingManager {
public:
    virtual ~ILoadingManager() = default;

    /// The level's objects exist.
    virtual void OnLevelLoaded() = 0;
};

/// Ends a game scene's loading by starting its game: behind the overlay the first time, and at once from then on.
/// It must be on a top-level object of its own.
class LoadingManager final : public Component, public ILoadingManager {
public:
    /// Seconds that the overlay stays up.
    float maxExpireTime = 1;

    void Inject(Injector& inject) override;
    void OnLevelLoaded() override;

private:
    void OnCreate() override;
    Routine StartExpireLoadingScreen(float time);
    void EndLoad(bool firstLoad);
    void SetIsOldPlayer();
    void ResetSavedData();
    void GiveGift();
    [[nodiscard]] bool IsFirstInstall() const;

    Ref<GameManager> _gameManager;
    Ref<IGameLoadingPanel> _loadingPanel;
    Ref<ISceneManager> _sceneManager;
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<LevelLoaderSystem> _levelLoader;
    Ref<IAnalyticsSdk> _analyticsSdk;
    RoutineHandle _expireRoutine;
    bool _isFirstLoad = true;
};
