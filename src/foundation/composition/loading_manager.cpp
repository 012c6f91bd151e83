/*
 * Starts the game of a freshly loaded level. The process-wide LoadingHistory flag tells the first
 * manager from later ones: the first survives scene changes and holds the overlay for
 * maxExpireTime, while the rest go straight to EndLoad. OnLevelLoaded starts that wait before
 * SetIsOldPlayer, which may call it off and load the game scene anew.
 */
#include "foundation/composition/loading_manager.h"

#include <utility>

#include "engine/core/process_state.h"
#include "engine/injection/injector.h"
#include "engine/tween/tweens.h"
#include "foundation/levels/level_loader_system.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "foundation/startup/i_scene_manager.h"
#include "foundation/utils/names.h"
#include "gameplay/game_manager.h"
#include "screens/i_game_loading_panel.h"
#include "sdk/i_analytics_sdk.h"

namespace {

constexpr float OldPlayerGift = 10000;

struct LoadingHistory {
    bool _gameLoaded = false;
};

}  // namespace

void LoadingManager::Inject(Injector& inject) {
    inject(_gameManager, _loadingPanel, _sceneManager, _preferencesManager, _levelLoader, _analyticsSdk);
}

void LoadingManager::OnCreate() {
    if (!std::exchange(ProcessWide<LoadingHistory>()._gameLoaded, true)) {
        Object().KeepAcrossScenes();
    } else if (!Object().Parent()) {
        // Cleared before the destruction, so an OnLevelLoaded call that still reaches this manager
        // ends the load at once, without the wait.
        _isFirstLoad = false;
        Object().Destroy();
    }
    if (_isFirstLoad) _loadingPanel->EnableLoad();
}

void LoadingManager::OnLevelLoaded() {
    if (!_isFirstLoad) {
        EndLoad(false);
        return;
    }
    _expireRoutine = StartRoutine(StartExpireLoadingScreen(maxExpireTime));
    SetIsOldPlayer();
}

Routine LoadingManager::StartExpireLoadingScreen(float time) {
    co_await Seconds(time);
    EndLoad(true);
}

void LoadingManager::EndLoad(bool firstLoad) {
    _isFirstLoad = false;
    _gameManager->InitializeGame(firstLoad);
    _loadingPanel->DisableLoad();
}

// A record from before this mark existed starts over, and its owner gets a gift for what was lost.
void LoadingManager::SetIsOldPlayer() {
    if (_preferencesManager->IsOldPlayer()) return;
    // The reset comes first, so that neither the mark nor the gift can be lost to it.
    ResetSavedData();
    _preferencesManager->SetIsOldPlayer(true);
    // A new install has nothing to make up for: it keeps the running wait, which ends in
    // EndLoad(true).
    if (IsFirstInstall()) return;

    // The scene is about to be replaced, so the wait must not start a game in the old one.
    _expireRoutine.Stop();
    GiveGift();
    Tweens::KillAll();
    _sceneManager->LoadScene(SceneNames::GAME);
}

void LoadingManager::ResetSavedData() {
    _preferencesManager->Reset();
    _levelLoader->Reset();
}

void LoadingManager::GiveGift() {
    _preferencesManager->IncreaseCoins(OldPlayerGift);
    Log::Info("Give Old PLayer Gift");
}

bool LoadingManager::IsFirstInstall() const {
    return _analyticsSdk->IsFirstOpen();
}
