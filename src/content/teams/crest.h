#pragma once

#include "engine/graphics/texture.h"
#include "progression/career/team_id.h"

inline const Vec2 CrestSize{112, 120};

/// A shield in the team's colours with a pattern, an emblem that suits its name, and its initials on a banner.
Bitmap PaintCrest(TeamId team, Vec2i pixels);
