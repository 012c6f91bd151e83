#pragma once

#include "progression/career/league_id.h"

class League;

class ILeagueManager {
public:
    virtual ~ILeagueManager() = default;

    /// Null when there is no such league.
    [[nodiscard]] virtual League* GetLeagueByLeagueId(LeagueId leagueId) = 0;
    /// The index is clamped into the list.
    [[nodiscard]] virtual League& GetLeagueByIndex(int index) = 0;
};
