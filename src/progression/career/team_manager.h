#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "progression/career/i_team_manager.h"
#include "progression/career/team.h"

/// A team's pictures, to be copied onto its record while authoring.
struct TeamWithLogos {
    TeamId id{};
    SpritePtr icon;
    SpritePtr progressIcon;
};

/// Turns the authored team records into this scene's teams, and finds them by id.
class TeamManager final : public Component, public ITeamManager {
public:
    /// The teams point into it, so it stays as it is once they are built.
    std::vector<TeamData> teamDataList;

    void Initialize() { CreateTeams(); }
    [[nodiscard]] int TeamCount() const override { return static_cast<int>(teamDataList.size()); }
    [[nodiscard]] Team* GetTeamByTeamId(TeamId teamId) override;

    // Authoring.

    /// Appends a record without pictures for every id, named after the id.
    void GenerateRandomTeamDataList();
    void SetTeamLogos(std::vector<TeamWithLogos> logos) { _teamWithLogo = std::move(logos); }
    void ApplyLogoToRealTeamDataList();

private:
    void CreateTeams();

    std::vector<TeamWithLogos> _teamWithLogo;
    std::vector<Team> _teams;
    std::unordered_map<TeamId, Team*> _teamsById;
};
