#pragma once

#include "engine/core/math.h"

class LeaderboardUIEntity;
class SceneObject;

/// With its title tab.
inline const Vec2 LeaderboardSize{470, 400};

/// Adds the league table as a child of `parent`, centred in it; move it by its object's `UiRect`.
LeaderboardUIEntity& BuildLeaderboard(SceneObject& parent);
