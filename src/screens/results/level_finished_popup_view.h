#pragma once

#include "foundation/core/base_view.h"

class Button;
class IAdManager;
class IHyperCasualPreferencesManager;
class Image;
class ISceneManager;
class ITransactionController;
class LeaderboardUIEntity;
class LevelLoaderSystem;
class MoneyBoosterBar;
class SkipItUiEntity;
class UiText;
enum class RewardedAdOutcome;

/// The result of a level: it multiplies the run's money for a skip-it or a video, or lets the player go on without.
/// However it is tapped, it pays and loads the next level at most once.
class LevelFinishedPopupView final : public Tamvel::Core::BasePopupView {
public:
    Ref<UiText> coinsText;
    Ref<UiText> title;
    Ref<MoneyBoosterBar> moneyBoosterBar;
    Ref<Button> claimButton;
    Ref<Button> rejectButton;
    Ref<Image> clapper;
    Ref<SkipItUiEntity> skipItUiEntity;
    Ref<LeaderboardUIEntity> leaderboardUIEntity;
    /// Stands where the league table would, while there is none.
    Ref<SceneObject> trainingPanel;

    void Inject(Injector& inject) override;
    /// `collectedCoins` is the run's money, which has been banked already.
    void InitWithData(float collectedCoins);

private:
    void OnDisable() override;

    void UpdateTitle();
    void UpdateEarnedMoney();
    void SetSkipIt();
    void ActivateButtons();

    void OnNextLevelButtonClicked();
    void OnRejectButtonClicked();
    void RewardedAdCompletionHandler(RewardedAdOutcome result);
    void GiveReward();
    void LoadNextLevel();

    Ref<ISceneManager> _sceneManager;
    Ref<IAdManager> _adManager;
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<ITransactionController> _transaction;
    Ref<LevelLoaderSystem> _levelLoaderSystem;

    bool _canGetWithSkipIt = false;
    /// The scene only changes when the frame ends, and until then more answers may arrive.
    bool _isLeaving = false;
    float _baseEarnedMoney = 0;
    float _multipliedMoneyAmount = 0;
};
