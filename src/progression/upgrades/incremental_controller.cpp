/*
 * Carries an upgrade from click to effect for the three start-screen cards. A card calls one of
 * the public upgrade methods, which takes coins, a skip-it or a finished video and then runs the
 * matching private upgrade method. That method saves the raised count, applies the effect and
 * reprices the card from the saved count. Changes in currency, skip-its, video availability,
 * discounts or team lead back to the same repricing, so the cards follow the saved state and not a
 * copy of it.
 */
#include "progression/upgrades/incremental_controller.h"

#include "engine/graphics/particle_effect.h"
#include "engine/injection/injector.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "gameplay/game_manager.h"
#include "progression/career/i_player_career.h"
#include "progression/economy/i_transaction_controller.h"
#include "progression/economy/payment_method.h"
#include "progression/economy/value_lists.h"
#include "progression/upgrades/discount.h"
#include "progression/upgrades/incremental_button.h"
#include "services/advertising/i_ad_manager.h"

void IncrementalController::Inject(Injector& inject) {
    inject(_preferencesManager, _adManager, _transaction, _playerCareer, _ballsButtonCostDiscount,
           _incomeButtonCostDiscount, _evolveButtonCostDiscount);
}

void IncrementalController::Initialize(GameManager& gameManager) {
    _gameManager = gameManager;
    // Fills the button list that the repricing below loops over, and gives each card its click
    // handlers. The events are joined last, once the cards have their first prices.
    InitAllButtons();
    SetAllButtonValues();
    Subscribe();
}

void IncrementalController::InitAllButtons() {
    _buttons = {incomeButton, ballUpgradeButton, characterUpgradeButton};
    for (const auto& button : _buttons) button->Initialize(*this);
}

void IncrementalController::Subscribe() {
    _adManager->RewardedVideoLoaded().Add(this, &IncrementalController::OnRewardedVideoLoad);
    _transaction->CurrencyUpdated().Add(this, &IncrementalController::OnCurrencyUpdated);
    _transaction->SkipItCountUpdated().Add(this, &IncrementalController::SetAllButtonValues);
    _ballsButtonCostDiscount->OnChangedDiscountLevel.Add(this, &IncrementalController::SetBallButtonValues);
    _incomeButtonCostDiscount->OnChangedDiscountLevel.Add(this, &IncrementalController::SetIncomeButtonValues);
    _evolveButtonCostDiscount->OnChangedDiscountLevel.Add(this, &IncrementalController::SetCharacterButtonValues);
    // A new team raises the income that the card shows.
    _playerCareer->OnTeamSelected().Add(this, &IncrementalController::SetIncomeButtonValues);
}

// Mirrors Subscribe event by event: whatever is added there needs its Remove here, or the event
// would keep calling a disabled controller.
void IncrementalController::UnSubscribe() {
    _adManager->RewardedVideoLoaded().Remove(this);
    _transaction->CurrencyUpdated().Remove(this);
    _transaction->SkipItCountUpdated().Remove(this);
    _ballsButtonCostDiscount->OnChangedDiscountLevel.Remove(this);
    _incomeButtonCostDiscount->OnChangedDiscountLevel.Remove(this);
    _evolveButtonCostDiscount->OnChangedDiscountLevel.Remove(this);
    _playerCareer->OnTeamSelected().Remove(this);
}

// The cards are priced one at a time, and each step rechecks all three. During the first call
// after start-up the later cards are still judged by price 0; the last call judges every card by
// its real price.
void IncrementalController::SetAllButtonValues() {
    SetBallButtonValues();
    SetIncomeButtonValues();
    SetCharacterButtonValues();
}

void IncrementalController::SetBallButtonValues() {
    SetButtonValues(_preferencesManager->BallUpgradeButtonCount(), ballUpgradeButton->GetPriceList(),
                    *ballUpgradeButton, _ballsButtonCostDiscount->GetDiscountRatio());
}

void IncrementalController::SetIncomeButtonValues() {
    SetButtonValues(_preferencesManager->IncomeButtonCount(), incomeButton->GetPriceList(), *incomeButton,
                    _incomeButtonCostDiscount->GetDiscountRatio());
}

void IncrementalController::SetCharacterButtonValues() {
    SetButtonValues(_preferencesManager->CharacterUpgradeButtonCount(), characterUpgradeButton->GetPriceList(),
                    *characterUpgradeButton, _evolveButtonCostDiscount->GetDiscountRatio());
}

void IncrementalController::SetButtonValues(int levelIndex, const FloatListSo& ecoList, IncrementalButton& incButton,
                                            float discountRatio) {
    // The count of upgrades taken is also the index into the price list, so the price shown is
    // that of the next upgrade, less the discount.
    incButton.SetValues(levelIndex,
                        ApplyDiscount(ecoList.GetItemWithIndexAfterListComplete(levelIndex), discountRatio));
    // All cards are rechecked, not just the repriced one, because they draw on one purse: a
    // purchase on one card can put another out of reach.
    for (const auto& button : _buttons) {
        button->CheckAffordability(_preferencesManager->Coins(), _adManager->CanShowRewardedVideo());
    }
}

void IncrementalController::UpgradeBallWithMoney() {
    HandleUpgradeWithMoney(*ballUpgradeButton, &IncrementalController::UpgradeBallAndSetButtonValues);
}

void IncrementalController::UpgradeCharacterWithMoney() {
    HandleUpgradeWithMoney(*characterUpgradeButton, &IncrementalController::UpgradeCharacterAndSetButtonValues);
}

void IncrementalController::UpgradeIncomeWithMoney() {
    HandleUpgradeWithMoney(*incomeButton, &IncrementalController::UpgradeIncomeAndSetButtonValues);
}

void IncrementalController::UpgradeBallWithOtherOptions() {
    HandleUpgradeWithOtherOptions(*ballUpgradeButton, &IncrementalController::UpgradeBallAndSetButtonValues);
}

void IncrementalController::UpgradeCharacterWithOtherOptions() {
    HandleUpgradeWithOtherOptions(*characterUpgradeButton, &IncrementalController::UpgradeCharacterAndSetButtonValues);
}

void IncrementalController::UpgradeIncomeWithOtherOptions() {
    HandleUpgradeWithOtherOptions(*incomeButton, &IncrementalController::UpgradeIncomeAndSetButtonValues);
}

void IncrementalController::HandleUpgradeWithMoney(IncrementalButton& button, Upgrade upgradeAction) {
    // The main button stays clickable when coins are short, so this check is what stops the
    // purchase. It relies on the flag from the card's last CheckAffordability.
    if (!button.IsAffordableByMoney) return;
    // The price is read before the upgrade runs, as the upgrade replaces it with that of the next
    // level.
    _transaction->UpdateCurrency(-static_cast<float>(button.Price()));
    (this->*upgradeAction)();
}

void IncrementalController::HandleUpgradeWithOtherOptions(IncrementalButton& button, Upgrade upgradeAction) {
    // A skip-it is used whenever the card's flag allows it; the video is the fallback. Nothing is
    // charged on the video path, and the upgrade waits for the completion handler.
    if (!button.IsAffordableWithSkipIt) {
        ShowRewarded(button, upgradeAction);
        return;
    }
    // Counted before the balance changes, so that a recheck set off by the skip-it update already
    // sees the new total.
    button.IncreaseUsedSkipIt();
    _transaction->UpdateSkipIt(-1);
    (this->*upgradeAction)();
}

void IncrementalController::ShowRewarded(const IncrementalButton& button, Upgrade rewardedCompleteAction) {
    // The completion handler receives only an outcome, so the upgrade to run is remembered here,
    // before the ad is shown. There is a single slot: a later request replaces an earlier one.
    _lastRewardedAction = rewardedCompleteAction;
    _adManager->ShowRewarded(RewardedAdCategory::Upgrade, RewardedAdSource::Shop, GetRewardedAdIdType(button),
                             {this, &IncrementalController::RewardedAdCompletionHandler});
}

// Cards are told apart by address, not by type. Whatever is neither the ball card nor the
// character card counts as the income card.
RewardedAdId IncrementalController::GetRewardedAdIdType(const IncrementalButton& buttonType) const {
    if (&buttonType == ballUpgradeButton.Get()) return RewardedAdId::BallIncrementalButtonRewardedAd;
    if (&buttonType == characterUpgradeButton.Get()) return RewardedAdId::CharacterIncrementalButtonRewardedAd;
    return RewardedAdId::IncomeIncrementalButtonRewardedAd;
}

void IncrementalController::RewardedAdCompletionHandler(RewardedAdOutcome result) {
    // Any other outcome leaves the upgrade untaken, and as nothing was paid there is nothing to
    // give back.
    if (result == RewardedAdOutcome::Finished) (this->*_lastRewardedAction)();
}

void IncrementalController::UpgradeBallAndSetButtonValues() {
    const int count = OneMore(_preferencesManager->BallUpgradeButtonCount());
    // The new count has to be saved before the card is repriced, because SetBallButtonValues reads
    // it back from the preferences. With 4 upgrades taken, 5 is saved, handed to the game manager
    // and used as the next price index.
    _preferencesManager->SetBallUpgradeButtonCount(count);
    // Runs alongside the rest: the upgrade does not wait for the effects to finish.
    StartRoutine(PlayParticlesWithDelay());
    _gameManager->HandleUpgradeBallCarPower(count);
    SetBallButtonValues();
}

void IncrementalController::UpgradeIncomeAndSetButtonValues() {
    _preferencesManager->SetIncomeButtonCount(OneMore(_preferencesManager->IncomeButtonCount()));
    SetIncomeButtonValues();
    // Raised last, so listeners find the count saved and the card already repriced.
    _onIncomeUpgraded();
}

void IncrementalController::UpgradeCharacterAndSetButtonValues() {
    _preferencesManager->SetCharacterUpgradeButtonCount(OneMore(_preferencesManager->CharacterUpgradeButtonCount()));
    // The game manager gets no count here, unlike for the ball; the new one is already in the
    // preferences when it is called.
    _gameManager->HandleUpgradeCharacter();
    SetCharacterButtonValues();
}

Routine IncrementalController::PlayParticlesWithDelay() {
    // The loop is suspended between effects, so the list must not be changed while it runs. Three
    // effects at 0.2 seconds start at 0, 0.2 and 0.4.
    for (const auto& particle : ballParticles) {
        PlayParticle(*particle);
        co_await Seconds(ballParticleDuration);
    }
}

void IncrementalController::PlayParticle(ParticleEffect& targetParticle) {
    targetParticle.Play();
}
