/*
 * Declares a priced button for one team that overrides the base's price, view, offer and claim
 * steps. Initialize supplies the team, its league and the purchase callback, and loads the saved
 * count that the view and the claim check share.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "progression/career/league_id.h"
#include "progression/career/team_id.h"
#include "progression/upgrades/priced_button.h"

class TransferCostDiscount;
struct TransferPricesListSo;

/// Sells a transfer for coins, or for several videos and skip-its, which are counted for each team across restarts.
class BuyTeam final : public PricedButton {
public:
    std::shared_ptr<const TransferPricesListSo> priceList;
    int requiredAdCount = 1;

    void Inject(Injector& inject) override;
    void Initialize(int teamIndex, Action<> buyAction, TeamId teamId, LeagueId leagueId);
    [[nodiscard]] int Price() const override;

private:
    // Both arguments get the same text, such as 1/3.
    void SetButtonView() override { ShowPaymentMethod(GetAdCountText(), GetAdCountText()); }
    void OnOfferTaken() override;
    void Claim() override;
    void IncreaseClaimedAdCount();
    // At or above, so a saved count that exceeds the requirement also passes.
    [[nodiscard]] bool CheckCanBuyWithAd() const { return _claimedAdCount >= requiredAdCount; }
    [[nodiscard]] std::string GetAdCountText() const;

    Ref<TransferCostDiscount> _transferCostDiscount;
    Action<> _buyAction;
    int _teamIndex = 0;
    TeamId _teamId{};
    LeagueId _leagueId{};
    int _claimedAdCount = 0;
};
