/*
 * Tracks how many offers have been accepted and finds offers and team terms in the authored list.
 * Initialize loads the saved id; IncreaseTargetTransferOffer raises it, saves it and tells
 * listeners. The id may run past the end of the list, and GetTargetTransferOfferData then keeps
 * returning the last offer.
 */
#include "progression/career/transfer_offer_manager.h"

#include <algorithm>

#include "engine/injection/injector.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"

void TransferOfferManager::Inject(Injector& inject) {
    inject(_preferencesManager);
}

void TransferOfferManager::Initialize() {
    // Below the first offer there would be no team to choose, and so no way past the team popup.
    _currentOfferId = std::max(_preferencesManager->CurrentTransferOfferId(), 0);
}

bool TransferOfferManager::IsReachedMax() const {
    // With four offers, ids from 3 upwards count as the maximum.
    return _currentOfferId >= std::ssize(transferOfferDataList) - 1;
}

const TransferOfferData* TransferOfferManager::GetTargetTransferOfferData() const {
    if (IsReachedMax()) return &transferOfferDataList.back();
    return &transferOfferDataList[static_cast<std::size_t>(_currentOfferId)];
}

void TransferOfferManager::IncreaseTargetTransferOffer() {
    // Saved before listeners run; they receive the raised id as it is, not capped to the list.
    _preferencesManager->SetCurrentTransferOfferId(++_currentOfferId);
    _onOfferIdChanged(_currentOfferId);
}

const TransferOfferData* TransferOfferManager::GetTransferDataWithLeagueID(LeagueId id) const {
    const auto found = std::ranges::find(transferOfferDataList, id, &TransferOfferData::leagueId);
    return found == transferOfferDataList.end() ? nullptr : &*found;
}

const TeamUpgradeData* TransferOfferManager::GetTeamUpgradeDataWithID(TeamId teamId) const {
    for (const TransferOfferData& offer : transferOfferDataList) {
        // Offers are searched in career order, so a team listed in several gets the terms of the
        // earliest.
        const auto found = std::ranges::find(offer.teamUpgradeData, teamId, &TeamUpgradeData::teamID);
        if (found != offer.teamUpgradeData.end()) return &*found;
    }
    return nullptr;
}

void TransferOfferManager::SetConstantUpgradeValues() {
    for (TransferOfferData& offer : transferOfferDataList) {
        std::size_t index = 0;
        // The index restarts with each offer, and at() throws if an offer has more rows than there
        // are constants.
        for (TeamUpgradeData& row : offer.teamUpgradeData) row.success = row.income = constantUpgradeValues.at(index++);
    }
}
