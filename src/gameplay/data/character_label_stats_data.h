#pragma once

#include <string>

#include "engine/graphics/texture.h"

/// What the screens show of one character level.
struct CharacterLabelStatsData {
    std::string name;
    float speed = 0;
    float distance = 0;
    /// The chance of extra balls, in percent.
    float triplePercentage = 0;
    SpritePtr characterSprite;
};
