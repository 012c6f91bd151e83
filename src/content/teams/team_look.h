#pragma once

#include "engine/core/color.h"
#include "engine/graphics/texture.h"
#include "progression/career/team_id.h"

/// The colours in which a team plays. No two teams share all three.
struct TeamKit {
    Color jersey;
    Color shorts;
    /// Hems and stripes; it stands out against the jersey, which is always dark enough for a white number.
    Color trim;

    bool operator==(const TeamKit&) const = default;
};

TeamKit KitOf(TeamId team);

// Both are made once, and painted when first shown.

SpritePtr TeamCrest(TeamId team);
/// A sleeveless jersey, with room for a number on its chest.
SpritePtr TeamJersey(TeamId team);
