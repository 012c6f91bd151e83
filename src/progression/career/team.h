#pragma once

#include <algorithm>
#include <string>

#include "engine/graphics/texture.h"
#include "progression/career/team_id.h"

class League;

/// What is authored about a team.
struct TeamData {
    TeamId id{};
    std::string name;
    SpritePtr icon;
    /// Shown on the run's progress bar.
    SpritePtr progressIcon;
};

/// A team in this scene's league tables. The team manager owns it.
class Team {
public:
    explicit Team(const TeamData& data) : _teamData(&data) {}

    /// 1 is the best.
    int Standing = 0;
    int Score = 0;

    [[nodiscard]] const TeamData& GetTeamData() const { return *_teamData; }
    /// Null until the leagues are built.
    [[nodiscard]] League* GetLeague() const { return _league; }
    void SetLeague(League& league) { _league = &league; }

    void SetScore(int addedScore) { Score = addedScore; }
    /// Changes the number only; `League::UpgradeStanding` moves a team up the table.
    void UpgradeStanding(int standing) { Standing = std::max(1, Standing - standing); }

private:
    const TeamData* _teamData;
    League* _league = nullptr;
};
