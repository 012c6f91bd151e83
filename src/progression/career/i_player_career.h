#pragma once

#include "engine/core/callback.h"
#include "progression/career/team_id.h"

class Team;

/// The player's team and its place in its league. During training there is no team, and the operations on the
/// standing do nothing.
class IPlayerCareer {
public:
    virtual ~IPlayerCareer() = default;

    /// Null until a team has been chosen.
    [[nodiscard]] virtual Team* PlayerTeam() const = 0;
    /// The standing when the scene started, or when the team was chosen.
    [[nodiscard]] virtual int PlayerTeamPrevStanding() const = 0;
    [[nodiscard]] virtual bool IsPlayerTeamFirst() const = 0;
    /// When it holds, there is a team.
    [[nodiscard]] virtual bool IsCareerTrainingCompleted() const = 0;
    /// The save is past training but names no known team, so one must be chosen now, whatever the level.
    [[nodiscard]] virtual bool NeedsTeam() const = 0;

    virtual void SelectTeam(TeamId teamId) = 0;
    /// Moves the team up by that many places; `SaveStanding` makes it last.
    virtual void UpgradeStanding(int addedScore) = 0;

    virtual CallbackList<>& TrainingCompleted() = 0;
    virtual CallbackList<>& OnTeamSelected() = 0;

    [[nodiscard]] virtual int NumberOfLevelCompletionsInTheCurrentTeam() const = 0;
    virtual void IncreasePlayedLevelsInTheSameTeam() = 0;
    virtual void SaveStanding() = 0;
};
