#pragma once

#include <string>

#include "progression/career/team_id.h"

class DataNode;

/// The name that the player sees: the id's words, unless the teams table spells it out. Throws `ContentError`.
const std::string& TeamName(TeamId team);

/// A text in a table that must be the id of a team.
TeamId ReadTeamId(const DataNode& node);
