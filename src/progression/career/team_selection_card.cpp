/*
 * Fills one card of the team popup and turns a press on its button into a choice. UpdateCardVisual
 * stores the data and, on a rewarded card, settles whether a skip-it or a video pays. A press then
 * leads to Choose directly, after spending a skip-it, or after a finished video, and Choose
 * reports the stored team id to the popup.
 */
#include "progression/career/team_selection_card.h"

#include "engine/core/number_text.h"
#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "progression/career/team_selection_popup.h"
#include "progression/economy/i_transaction_controller.h"
#include "screens/widgets/offer_price.h"
#include "services/advertising/i_ad_manager.h"

namespace {

std::string ChangeText(float from, float to) {
    return NumberText::General(from) + " -> " + NumberText::General(to);
}

}  // namespace

void TeamSelectionCard::Inject(Injector& inject) {
    inject(_transaction, _adManager);
}

void TeamSelectionCard::Initialize() {
    selectButton->onClick.Add(this, &TeamSelectionCard::OnClickSelectButton);
}

void TeamSelectionCard::UpdateCardVisual(std::optional<TeamSelectionCardData> teamSelectionCardData) {
    _teamSelectionCardData = std::move(teamSelectionCardData);
    // Empty data replaces the stored data but leaves the old texts and picture on the card.
    if (!_teamSelectionCardData) return;
    if (isRewardedCard) UpdateRewardState();

    const TeamSelectionCardData& data = *_teamSelectionCardData;
    icon->sprite = data.Icon;
    nameText->text = data.Name;
    standingText->text = std::to_string(data.Standing);
    successText->text = ChangeText(data.CurrentSuccess, data.TargetSuccess);
    incomeText->text = ChangeText(data.CurrentIncome, data.TargetIncome);
}

void TeamSelectionCard::Activate() {
    selectButton->SetInteractable(true);
}

void TeamSelectionCard::Deactivate() {
    selectButton->SetInteractable(false);
}

void TeamSelectionCard::UpdateRewardState() {
    // Kept for the click, so that the payment taken matches the price shown even if the skip-it
    // balance has changed since.
    _isAffordableWithSkipIt = _transaction->CanUseSkipIt();
    ShowOfferPrice(_isAffordableWithSkipIt, *_transaction, *skipItEntity, *clapperImage);
}

void TeamSelectionCard::OnClickSelectButton() {
    if (!isRewardedCard) {
        Choose();
    } else if (_isAffordableWithSkipIt) {
        _transaction->UpdateSkipIt(-1);
        Choose();
    } else {
        // The choice waits for the ad's outcome; nothing is selected at this point.
        _adManager->ShowRewarded(RewardedAdCategory::Other, RewardedAdSource::Other,
                                 RewardedAdId::TeamSelectionButtonRewardedAd,
                                 {this, &TeamSelectionCard::RewardedAdCompletionHandler});
    }
}

void TeamSelectionCard::RewardedAdCompletionHandler(RewardedAdOutcome result) {
    // With other outcomes the card stays as it was, and the button can be pressed again.
    if (result == RewardedAdOutcome::Finished) Choose();
}

void TeamSelectionCard::Choose() {
    // Needs data from UpdateCardVisual: value() throws when the optional is empty.
    _teamSelectionPopup->OnTeamSelected(_teamSelectionCardData.value().TeamId);
}
