/*
 * Shows the run's money times the multiplier under a moving arrow, and pays the difference when
 * the player claims it. A claim stops the arrow and costs a skip-it if one can be used, otherwise
 * a rewarded video. Rejecting pays nothing more and may show an interstitial first. Every way out
 * ends in LoadNextLevel, whose flag makes the handlers ignore later taps and ad answers.
 */
#include "screens/results/level_finished_popup_view.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/host/haptics.h"
#include "engine/injection/injector.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/levels/level_loader_system.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "foundation/startup/i_scene_manager.h"
#include "foundation/utils/names.h"
#include "progression/career/leaderboard_ui_entity.h"
#include "progression/economy/i_transaction_controller.h"
#include "screens/results/money_booster_bar.h"
#include "screens/widgets/offer_price.h"
#include "services/advertising/i_ad_manager.h"

void LevelFinishedPopupView::Inject(Injector& inject) {
    BasePopupView::Inject(inject);
    inject(_sceneManager, _adManager, _preferencesManager, _transaction, _levelLoaderSystem);
}

void LevelFinishedPopupView::InitWithData(float collectedCoins) {
    claimButton->onClick.Add(this, &LevelFinishedPopupView::OnNextLevelButtonClicked);
    rejectButton->onClick.Add(this, &LevelFinishedPopupView::OnRejectButtonClicked);
    // Must be set before the bar is initialized below, because that already raises the callback
    // that computes the amount from it.
    _baseEarnedMoney = collectedCoins;
    moneyBoosterBar->ChangedActiveMoneyBoosterX.Add(this, &LevelFinishedPopupView::UpdateEarnedMoney);
    _transaction->SkipItCountUpdated().Add(this, &LevelFinishedPopupView::SetSkipIt);

    leaderboardUIEntity->Initialize();
    // The league table decides during its Initialize whether it is shown, so its state is read
    // only afterwards.
    trainingPanel->SetActive(!leaderboardUIEntity->Object().IsActiveSelf());
    moneyBoosterBar->Initialize();
    moneyBoosterBar->StartArrowMovement();
    SetSkipIt();
    UpdateTitle();
    // Hidden at first; ActivateButtons brings it back after two seconds, so the claim button
    // stands alone until then.
    rejectButton->Object().SetActive(false);
    ActivateButtons();
}

// The bar and the transaction controller hold callbacks into this popup, which must not outlast
// its time on screen.
void LevelFinishedPopupView::OnDisable() {
    moneyBoosterBar->ChangedActiveMoneyBoosterX.Remove(this);
    _transaction->SkipItCountUpdated().Remove(this);
}

void LevelFinishedPopupView::UpdateTitle() {
    title->text = "Game " + std::to_string(_levelLoaderSystem->LevelIndex) + "\nCompleted";
}

void LevelFinishedPopupView::UpdateEarnedMoney() {
    // With 50 earned and the arrow under X3 this gives 150, shown as the total and not as the
    // bonus.
    _multipliedMoneyAmount = _baseEarnedMoney * static_cast<float>(moneyBoosterBar->X());
    coinsText->text = NumberText::OneDecimal(_multipliedMoneyAmount) + "$";
}

void LevelFinishedPopupView::SetSkipIt() {
    // Kept for the click handler, so that a tap is charged the way the button last showed. It is
    // refreshed whenever the count changes.
    _canGetWithSkipIt = _transaction->CanUseSkipIt();
    ShowOfferPrice(_canGetWithSkipIt, *_transaction, *skipItUiEntity, *clapper);
}

void LevelFinishedPopupView::ActivateButtons() {
    constexpr float RejectButtonDelay = 2;
    claimButton->SetInteractable(true);
    Tweens::DelayedCall(this, RejectButtonDelay, [this] {
        rejectButton->Object().SetActive(true);
        rejectButton->SetInteractable(true);
    });
}

void LevelFinishedPopupView::OnNextLevelButtonClicked() {
    if (_isLeaving) return;
    // Freezes the multiplier, so the amount paid after the video is the one that was showing at
    // the tap.
    moneyBoosterBar->StopArrowMovement();
    Haptics::Play(HapticPreset::MediumImpact);
    if (_canGetWithSkipIt) {
        _transaction->UpdateSkipIt(-1);
        GiveReward();
        LoadNextLevel();
    } else {
        _adManager->ShowRewarded(RewardedAdCategory::Income, RewardedAdSource::NormalLevel,
                                 RewardedAdId::LevelEndIncomeRewardedAd,
                                 {this, &LevelFinishedPopupView::RewardedAdCompletionHandler});
    }
}

void LevelFinishedPopupView::OnRejectButtonClicked() {
    if (_isLeaving) return;
    Haptics::Play(HapticPreset::MediumImpact);
    if (_adManager->CanShowInterstitial()) {
        _adManager->ShowInterstitial(InterstitialAdSource::LevelComplete,
                                     {this, &LevelFinishedPopupView::LoadNextLevel});
    } else {
        LoadNextLevel();
    }
}

void LevelFinishedPopupView::RewardedAdCompletionHandler(RewardedAdOutcome result) {
    // A video that was not finished leaves the popup open, and the player can claim again or
    // reject.
    if (_isLeaving || result != RewardedAdOutcome::Finished) return;
    GiveReward();
    LoadNextLevel();
}

void LevelFinishedPopupView::GiveReward() {
    // The base money is banked before the popup opens, so only the rest is added: 150 shown for 50
    // earned pays 100. At X1 nothing is added.
    const float extra = _multipliedMoneyAmount - _baseEarnedMoney;
    _preferencesManager->IncreaseCoins(extra);
    _preferencesManager->IncreaseNetWorth(extra);
}

void LevelFinishedPopupView::LoadNextLevel() {
    // Also reached straight from the interstitial's callback, which has no check of its own, so
    // the flag is tested here as well.
    if (_isLeaving) return;
    _isLeaving = true;
    Tweens::KillAll();
    Haptics::Play(HapticPreset::MediumImpact);
    _sceneManager->LoadScene(SceneNames::GAME);
}
