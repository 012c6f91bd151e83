#pragma once

#include <string>
#include <vector>

#include "progression/career/league_id.h"
#include "progression/career/team.h"

/// What is authored about a league.
struct LeagueData {
    LeagueId id{};
    /// The strongest first.
    std::vector<TeamId> teamIds;
    std::string name;
};

/// A league table for one scene, always sorted by score with standings 1, 2, 3 and so on.
class League {
public:
    League(const LeagueData& data, std::vector<Team*> teams) : _leagueData(&data), _teams(std::move(teams)) {}
    // Its teams point back at it.
    League(const League&) = delete;
    League& operator=(const League&) = delete;

    [[nodiscard]] const LeagueData& GetLeagueData() const { return *_leagueData; }
    [[nodiscard]] const std::vector<Team*>& Teams() const { return _teams; }
    [[nodiscard]] int TeamCount() const { return static_cast<int>(_teams.size()); }

    void Initialize();
    /// Reseeds the global generator, so that every scene draws the same table.
    void SetInitialTeamScores();
    void SetTeamDependencies();
    void SortTeamsByScore();

    /// Gives the team the score that puts it at that place.
    void SetStanding(TeamId teamId, int standing);
    /// Moves the team up by `standing` places, at most to the top.
    void UpgradeStanding(TeamId teamId, int standing);
    /// The score that comes in just above whoever stands there now.
    [[nodiscard]] int CalculateScoreByAboveAndBelowStanding(int standing) const;

    [[nodiscard]] Team* GetTeamById(TeamId teamId) const;
    [[nodiscard]] Team* GetTeamByStanding(int standing) const;
    [[nodiscard]] bool HasTeam(TeamId teamId) const { return GetTeamById(teamId) != nullptr; }

private:
    const LeagueData* _leagueData;
    std::vector<Team*> _teams;
};
