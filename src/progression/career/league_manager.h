#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"
#include "progression/career/i_league_manager.h"
#include "progression/career/league.h"

class ITeamManager;

/// Builds this scene's league tables from the authored records, and finds them.
class LeagueManager final : public Component, public ILeagueManager {
public:
    static constexpr int TeamsPerLeague = 50;

    /// The leagues point into it, so it stays as it is once they are built.
    std::vector<LeagueData> leagueDataList;

    void Inject(Injector& inject) override;
    /// After the team manager's.
    void Initialize();

    [[nodiscard]] League* GetLeagueByLeagueId(LeagueId leagueId) override;
    [[nodiscard]] League& GetLeagueByIndex(int index) override;

    // Authoring.

    /// Deals the teams out to the leagues in the order of their ids.
    void GenerateRandomLeagueDataList();
    /// Changes where a team is seeded.
    void ChangeTeamStanding(LeagueId leagueId, TeamId teamId, int standing);

private:
    void CreateLeagues();
    void InitializeLeagues();

    Ref<ITeamManager> _teamManager;
    std::deque<League> _leagues;
};
