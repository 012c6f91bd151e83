#pragma once

#include <string_view>

#include "progression/career/team_id.h"

/// SVG shapes within about 22 units of the origin, to be put in a group that gives them their fill and outline.
std::string_view EmblemOf(TeamId team);
