/*
 * Handles the tap on a start screen offer. If a skip-it can be used it is spent and the boost
 * granted at once; otherwise a rewarded video runs and its outcome decides. The boost itself is
 * applied elsewhere: a button only fires a signal on the bus. The ball button then hides itself,
 * while the character count button waits for the squad's new size to choose its next offer.
 */
#include "screens/rewards/reward_buttons.h"

#include "engine/core/number_text.h"
#include "engine/host/haptics.h"
#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "gameplay/squad/i_player_event_handler.h"
#include "progression/economy/i_transaction_controller.h"
#include "screens/rewards/reward_signals.h"
#include "screens/widgets/offer_price.h"
#include "services/advertising/i_ad_manager.h"

void RewardButton::Inject(Injector& inject) {
    inject(_signalBus, _adManager, _transaction);
}

void RewardButton::SetActivation(bool value) {
    Object().SetActive(value);
    // The price is refreshed only when the button appears, as a hidden one no longer follows the
    // skip-it count.
    if (value) SetSkipIt();
}

void RewardButton::Subscribe() {
    button->onClick.Add(this, &RewardButton::OnClickButton);
    _transaction->SkipItCountUpdated().Add(this, &RewardButton::SetSkipIt);
}

// Removes what outlives the button's time on screen; the click listener sits on the button's own
// object and stays.
void RewardButton::Unsubscribe() {
    _transaction->SkipItCountUpdated().Remove(this);
}

void RewardButton::SetSkipIt() {
    _canGetWithSkipIt = _transaction->CanUseSkipIt();
    ShowOfferPrice(_canGetWithSkipIt, *_transaction, *skipItUiEntity, *clapper);
}

void RewardButton::OnClickButton() {
    // Ignores a click that arrives after the offer was hidden, so nothing is spent or shown for
    // it.
    if (!Object().IsActive()) return;
    Haptics::Play(HapticPreset::MediumImpact);
    if (_canGetWithSkipIt) {
        // The skip-it is paid before the grant, because granting may hide the button.
        _transaction->UpdateSkipIt(-1);
        Grant();
    } else {
        _adManager->ShowRewarded(RewardedAdCategory::Booster, RewardedAdSource::NormalLevel, GetRewardedAdId(),
                                 {this, &RewardButton::RewardedAdCompletionHandler});
    }
}

void RewardButton::RewardedAdCompletionHandler(RewardedAdOutcome result) {
    // Any other outcome leaves the button as it was, so the player can try again.
    if (result == RewardedAdOutcome::Finished) Grant();
}

void BallRewardButton::Initialize(int addBallPower) {
    _addBallPower = addBallPower;
    Subscribe();
}

void BallRewardButton::SetBallValueText(float targetBallPower) {
    ballValueText->text = NumberText::General(targetBallPower);
}

RewardedAdId BallRewardButton::GetRewardedAdId() const {
    return RewardedAdId::BallRewardedAd;
}

void BallRewardButton::Grant() {
    FireSignal();
    // Hiding the button after the signal is what limits this offer to one per run.
    Disable();
}

void BallRewardButton::FireSignal() {
    _signalBus->Fire(BallRewardedAdSignal(_addBallPower));
}

void CharacterCountRewardButton::Inject(Injector& inject) {
    RewardButton::Inject(inject);
    inject(_playerEventHandler);
}

void CharacterCountRewardButton::Subscribe() {
    RewardButton::Subscribe();
    // Only changes after this point are heard, so it must run before the squad is created or the
    // first size is missed.
    _playerEventHandler->OnCharacterCountChange().Add(this, &CharacterCountRewardButton::UpdateButtonVisual);
}

void CharacterCountRewardButton::Unsubscribe() {
    RewardButton::Unsubscribe();
    _playerEventHandler->OnCharacterCountChange().Remove(this);
}

RewardedAdId CharacterCountRewardButton::GetRewardedAdId() const {
    return RewardedAdId::CharacterCountRewardedAd;
}

void CharacterCountRewardButton::FireSignal() {
    _signalBus->Fire(CharacterCountRewardClaimedSignal(_rewardCharacterCount));
}

void CharacterCountRewardButton::UpdateButtonVisual(int characterCount) {
    SetSkipIt();
    // Only squads of one or two have a next offer. Any other size hides the button, which also
    // unsubscribes it.
    if (characterCount != 1 && characterCount != 2) {
        Disable();
        return;
    }
    const bool offersDouble = characterCount == 1;
    // The signal carries the new total, not the number added: one shooter gives 2 and "Double",
    // two give 3 and "Triple".
    _rewardCharacterCount = characterCount + 1;
    image->sprite = offersDouble ? doubleCharacterSprite : tripleCharacterSprite;
    text->text = offersDouble ? "Double" : "Triple";
}
