/*
 * Carries an offer from opening to closing. Enable fixes the price and starts waiting for an
 * answer; a skip-it, a video outcome or a rejection ends the wait through Disable. Subclasses
 * supply the contents, the ad id and the signal. Initialize must come first, as it fetches the
 * view.
 */
#include "screens/rewards/reward_popup.h"

#include "engine/host/haptics.h"
#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "progression/economy/i_transaction_controller.h"
#include "screens/rewards/rewarded_popup_view.h"
#include "screens/widgets/offer_price.h"
#include "services/advertising/i_ad_manager.h"

namespace {

constexpr float RejectButtonDelay = 2;

}  // namespace

void RewardPopup::Inject(Injector& inject) {
    inject(_adManager, _transaction, _signalBus);
}

void RewardPopup::Initialize() {
    PopupView = Object().Get<RewardedPopupView>();
    PopupView->Initialize();
    PopupView->AddListenerToClaimButton({this, &RewardPopup::OnClickClaimButton});
    PopupView->AddListenerToRejectButton({this, &RewardPopup::OnClickRejectButton});
}

void RewardPopup::Enable() {
    _awaitsAnswer = true;
    // Settled once per opening, so caption, icon and the charge on a tap agree.
    _canGetWithSkipIt = _transaction->CanUseSkipIt();
    freeText->text = OfferCaption(_canGetWithSkipIt);
    SetIsClapperActive(!_canGetWithSkipIt);
    PopupView->PlayEnableAnimation(RejectButtonDelay);
}

void RewardPopup::Disable() {
    // Cleared before the closing animation, so taps during it do nothing; Disabled is raised only
    // when it ends.
    _awaitsAnswer = false;
    PopupView->PlayDisableAnimation().OnComplete([this] { Disabled(); });
}

void RewardPopup::SetIsClapperActive(bool status) {
    // The clapper stands for the video, so its status is the opposite of paying with a skip-it.
    ShowOfferPrice(!status, *_transaction, *skipItUiEntity, *clapperImage);
}

void RewardPopup::OnClickClaimButton() {
    if (!_awaitsAnswer) return;
    if (_canGetWithSkipIt) {
        _transaction->UpdateSkipIt(-1);
        FireSignal();
        Disable();
    } else {
        _adManager->ShowRewarded(RewardedAdCategory::Booster, RewardedAdSource::NormalLevel, GetRewardedAdId(),
                                 {this, &RewardPopup::RewardedAdCompletionHandler});
    }
}

void RewardPopup::OnClickRejectButton() {
    if (!_awaitsAnswer) return;
    Haptics::Play(HapticPreset::MediumImpact);
    Disable();
}

void RewardPopup::RewardedAdCompletionHandler(RewardedAdOutcome result) {
    // Drops an answer that comes after the popup was closed. Otherwise it closes whatever the
    // outcome, but grants only for a finished video.
    if (!_awaitsAnswer) return;
    if (result == RewardedAdOutcome::Finished) FireSignal();
    Disable();
}
