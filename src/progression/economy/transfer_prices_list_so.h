#pragma once

#include <vector>

#include "foundation/utils/serializable_dictionary.h"
#include "progression/career/league_id.h"

/// What each league's teams cost in a transfer.
struct TransferPricesListSo {
    Tamvel::Utils::SerializableDictionary<LeagueId, std::vector<int>> priceList;

    /// The index is clamped into the league's list. A league without a list is free.
    [[nodiscard]] int GetPrice(LeagueId leagueId, int index) const;
};
