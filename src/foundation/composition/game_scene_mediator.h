/*
 * Declares the scene's root, the set of level callbacks and the mediator that implements them.
 * GameScene hands out references to the views and the game manager injected into it, while
 * GameSceneMediator keeps the services it calls and one piece of level state, the amount earned.
 * Success starts in EndLevel, which fills in that amount before OnLevelSucceed uses it.
 */
#pragma once

#include "foundation/core/base_scene.h"
#include "foundation/core/base_scene_mediator.h"
#include "foundation/events/level_signals.h"
#include "services/analytics/i_hyper_casual_analytics_manager.h"

class GameManager;
class GameView;
class HomeView;
class IAdManager;
class IDebugManager;
class IHyperCasualPreferencesManager;
class ILoadingManager;
class IRemoteController;
class LevelLoaderSystem;
class RunnerLevelLoaderSystem;

/// The root of the scene in which each level is played.
class GameScene final : public Tamvel::Core::BaseGameScene {
public:
    void Inject(Injector& inject) override;

    // Like the two getters below, this dereferences an injected reference, so it may be called
    // only after Inject has filled it.
    [[nodiscard]] HomeView& GetHomeView() const { return *_homeView; }
    [[nodiscard]] GameView& GetGameView() const { return *_gameView; }
    [[nodiscard]] GameManager& GetGameManager() const { return *_gameManager; }

private:
    Ref<HomeView> _homeView;
    Ref<GameView> _gameView;
    Ref<GameManager> _gameManager;
};

class ILevelController {
public:
    virtual ~ILevelController() = default;

    virtual void OnLevelLoaded(const LevelLoadedSignal& signal) = 0;
    virtual void OnLevelStart() = 0;
    virtual void OnLevelSucceed() = 0;
    virtual void OnLevelFail() = 0;
};

/// Frames a level: builds it once it is loaded and, when it ends, banks its money and moves the counters on.
class GameSceneMediator final : public Tamvel::Core::BaseGameSceneMediator, public ILevelController {
public:
    static constexpr char LevelFinishedPopup[] = "LevelFinishedPopupView";
    static constexpr char LevelFailedPopup[] = "LevelFailedPopupView";

    void Inject(Injector& inject) override;
    void Initialize() override;

    void OnLevelLoaded(const LevelLoadedSignal& signal) override;
    void OnLevelStart() override;
    void OnLevelSucceed() override;
    void OnLevelFail() override;

    // Entry point for a won level. OnLevelSucceed takes no amount itself and uses whatever was
    // stored last, so a direct call to it would bank that value.
    void EndLevel(const EndLevelSignal& signal);
    /// A level ends at its wall, not at its finish line.
    void OnFinishLineTriggered(const FinishLineTriggeredSignal& /*signal*/) {}

private:
    // Defined in the source file, which is enough because the method is private and both of its
    // uses are there.
    template <class TPopup>
    void ShowResult(const char* popupName);

    Ref<GameScene> _scene;
    Ref<IDebugManager> _debugManager;
    Ref<LevelLoaderSystem> _levelLoaderSystem;
    Ref<RunnerLevelLoaderSystem> _runnerLevelLoaderSystem;
    Tamvel::Game::AnalyticsBackEnds _analyticsManagers;
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<DiContainer> _container;
    Ref<IAdManager> _adManager;
    Ref<IRemoteController> _remoteController;
    Ref<ILoadingManager> _loadingManager;
    // The amount from the last EndLevelSignal, and 0 before the first.
    float _collectedCoinsAmount = 0;
};
