/*
 * Prices one team's transfer and counts the offers taken for it, saving the count under the team's
 * member name. An offer raises the count first, and Claim follows once enough are in.
 */
#include "progression/career/panels/buy_team.h"

#include <fmt/format.h>

#include "engine/host/key_value_store.h"
#include "engine/injection/injector.h"
#include "progression/economy/transfer_prices_list_so.h"
#include "progression/upgrades/discount.h"

void BuyTeam::Inject(Injector& inject) {
    PricedButton::Inject(inject);
    inject(_transferCostDiscount);
}

void BuyTeam::Initialize(int teamIndex, Action<> buyAction, TeamId teamId, LeagueId leagueId) {
    _teamIndex = teamIndex;
    _buyAction = std::move(buyAction);
    _teamId = teamId;
    _leagueId = leagueId;
    _claimedAdCount = KeyValueStore::Current().GetInt(MemberName(teamId));
    // Comes last, because Price and SetButtonView read the fields set above.
    InitializeButton(_transferCostDiscount);
}

int BuyTeam::Price() const {
    return priceList->GetPrice(_leagueId, _teamIndex);
}

void BuyTeam::OnOfferTaken() {
    IncreaseClaimedAdCount();
    // With three required, the first two offers just save the count and the third also claims.
    if (CheckCanBuyWithAd()) Claim();
}

void BuyTeam::Claim() {
    UpdatePaymentMethod();
    _buyAction();
}

void BuyTeam::IncreaseClaimedAdCount() {
    ++_claimedAdCount;
    SetButtonView();
    // A video changes nothing else that is saved, so nothing else would flush it.
    KeyValueStore& store = KeyValueStore::Current();
    store.SetInt(MemberName(_teamId), _claimedAdCount);
    store.Flush();
}

std::string BuyTeam::GetAdCountText() const {
    return fmt::format("{}/{}", _claimedAdCount, requiredAdCount);
}
