/*
 * Carries a level from loading to its result. OnLevelLoaded instantiates the level's prefab, then
 * tells the loading manager and the ad manager; EndLevel stores the amount earned and runs
 * OnLevelSucceed, which banks it, shows the popup and advances the saved counters. Injection must
 * precede Initialize and these handlers, as they dereference the injected references without
 * checking.
 */
#include "foundation/composition/game_scene_mediator.h"

#include "engine/injection/injector.h"
#include "engine/tween/tweens.h"
#include "foundation/composition/loading_manager.h"
#include "foundation/debug/debug_manager.h"
#include "foundation/levels/level_loader_system.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "screens/results/level_failed_popup_view.h"
#include "screens/results/level_finished_popup_view.h"
#include "services/advertising/i_ad_manager.h"
#include "services/remote/i_remote_controller.h"

namespace Analytics = Tamvel::Game::AnalyticsManagerExtension;

void GameScene::Inject(Injector& inject) {
    BaseGameScene::Inject(inject);
    inject(_homeView, _gameView, _gameManager);
}

void GameSceneMediator::Inject(Injector& inject) {
    inject(_scene, _debugManager, _levelLoaderSystem, _runnerLevelLoaderSystem, _preferencesManager, _container,
           _adManager, _remoteController, _loadingManager);
    inject.All(_analyticsManagers);
}

void GameSceneMediator::Initialize() {
    BaseGameSceneMediator::Initialize();
    // Both remote values are read once, here, so the timer is generated with what the controller
    // returns at this moment.
    const float interval = _remoteController->GetInterstitialInterval();
    const int levelToStart = _remoteController->GetLevelToStartInterstitial();
    _adManager->GenerateInterstitialTimer(interval, levelToStart);
    _debugManager->UpdateValues();
}

void GameSceneMediator::OnLevelLoaded(const LevelLoadedSignal& signal) {
    const LevelLoaderSystem& loader = *_levelLoaderSystem;
    Analytics::SendLevelLoadedEvent(_analyticsManagers, loader.LevelIndex, loader.OriginalLevelIndex);
    _container->Instantiate(loader.GetLevel()->levelPrefab);
    _loadingManager->OnLevelLoaded();
    _adManager->CheckTimerStartByLevel(signal.Level);
}

void GameSceneMediator::OnLevelStart() {
    const LevelLoaderSystem& loader = *_levelLoaderSystem;
    Analytics::SendLevelStartedEvent(_analyticsManagers, loader.LevelIndex, loader.OriginalLevelIndex);
}

void GameSceneMediator::EndLevel(const EndLevelSignal& signal) {
    _collectedCoinsAmount = signal.GainedCurrency;
    OnLevelSucceed();
}

void GameSceneMediator::OnLevelSucceed() {
    // Running tweens are killed before the popup is shown, so those that the popup starts while
    // being shown are not among them.
    Tweens::KillAll();
    _preferencesManager->IncreaseCoins(_collectedCoinsAmount);
    _preferencesManager->IncreaseNetWorth(_collectedCoinsAmount);
    ShowResult<LevelFinishedPopupView>(LevelFinishedPopup);

    const LevelLoaderSystem& loader = *_levelLoaderSystem;
    Analytics::SendLevelFinishedEvent(_analyticsManagers, loader.LevelIndex, loader.OriginalLevelIndex);
    // Both saved counters move on after the event has been sent. OnLevelFail leaves them alone, so
    // a failed level does not advance them.
    _preferencesManager->SetLevelIndex(OneMore(_preferencesManager->LevelIndex()));
    _preferencesManager->SetLevelCalculatedIndex(OneMore(_preferencesManager->LevelCalculatedIndex()));
}

void GameSceneMediator::OnLevelFail() {
    ShowResult<LevelFailedPopupView>(LevelFailedPopup);
    const LevelLoaderSystem& loader = *_levelLoaderSystem;
    Analytics::SendLevelFailedEvent(_analyticsManagers, loader.LevelIndex, loader.OriginalLevelIndex);
    Tweens::KillAll();
}

template <class TPopup>
void GameSceneMediator::ShowResult(const char* popupName) {
    // The callback reads _collectedCoinsAmount when it runs, not when it is created, and it
    // captures this, so the mediator has to be alive until then.
    _scene->GetPopupController().ShowPopupView<TPopup>(
        std::string(popupName), [this](TPopup& popup) { popup.InitWithData(_collectedCoinsAmount); });
}
