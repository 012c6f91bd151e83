#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "progression/career/league_id.h"
#include "progression/career/team_id.h"

/// What joining a team adds to the income and to the level-end starting point.
struct TeamUpgradeData {
    TeamId teamID{};
    float income = 0;
    float success = 0;

    [[nodiscard]] float SuccessForLabel() const { return success * 10; }
};

/// The teams of one league that would take the player.
struct TransferOfferData {
    LeagueId leagueId{};
    std::vector<TeamUpgradeData> teamUpgradeData;
};

/// The ladder of offers that a career climbs. Lookups that find nothing give null.
class ITransferOfferManager {
public:
    virtual ~ITransferOfferManager() = default;

    /// The level at whose start the first team is chosen.
    [[nodiscard]] virtual int FirstTransferOfferLevel() const = 0;
    /// The next offer; the last one for ever once it is reached.
    [[nodiscard]] virtual const TransferOfferData* GetTargetTransferOfferData() const = 0;
    virtual void IncreaseTargetTransferOffer() = 0;
    [[nodiscard]] virtual const TransferOfferData* GetTransferDataWithLeagueID(LeagueId id) const = 0;
    [[nodiscard]] virtual const TeamUpgradeData* GetTeamUpgradeDataWithID(TeamId teamId) const = 0;
    /// How many offers have been accepted.
    [[nodiscard]] virtual int CurrentOfferId() const = 0;
    virtual CallbackList<int>& OnOfferIdChanged() = 0;
};
