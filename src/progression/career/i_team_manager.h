#pragma once

#include "progression/career/team_id.h"

class Team;

class ITeamManager {
public:
    virtual ~ITeamManager() = default;

    [[nodiscard]] virtual int TeamCount() const = 0;
    /// Null when there is no such team.
    [[nodiscard]] virtual Team* GetTeamByTeamId(TeamId teamId) = 0;
};
