#pragma once

#include "gameplay/data/character_label_stats_data.h"
#include "gameplay/data/special_character_data.h"

/// What the rest of the game may ask about the squad.
class IPlayerDataProvider {
public:
    virtual ~IPlayerDataProvider() = default;

    /// The shown stats of a character level, with the player's bonuses.
    [[nodiscard]] virtual CharacterLabelStatsData GetCharacterStatsData(int index) const = 0;
    /// The saved character level; those gained in a run do not count.
    [[nodiscard]] virtual int CurrentPlayerLevel() const = 0;
    [[nodiscard]] virtual int CurrentCharacterCount() const = 0;
    [[nodiscard]] virtual SpecialCharacterData GetSpecialCharacterData(int index) const = 0;
    [[nodiscard]] virtual float GetMinimumBallPowerOnCar() const = 0;
};
