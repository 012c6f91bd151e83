#pragma once

#include <memory>
#include <vector>

#include "gameplay/data/character_level_data.h"
#include "gameplay/data/game_config_so.h"
#include "gameplay/data/player_shoot_values_so.h"
#include "gameplay/difficulty_manager.h"
#include "progression/economy/value_lists.h"

/// The numbers by which the squad runs, throws and grows.
struct SquadTables {
    std::shared_ptr<const GameConfigSo> gameConfig;
    std::vector<Vec2> swerveLimits;
    std::shared_ptr<const PlayerShootValuesSO> shootRate;
    std::shared_ptr<const PlayerShootValuesSO> shootDistance;
    float flightSeconds = 0;
    std::shared_ptr<const FloatListSo> ballPower;

    int upgradesPerLevel = 1;
    std::shared_ptr<const CharacterUpgradeDataSo> levels;
    std::shared_ptr<const CharacterProgressDataSo> titles;

    float topUpEveryLevels = 0;
    float topUp = 0;
    std::vector<DifficultyVaultData> vaultSteps;
};

/// What the evolve button promises for each level, in percent, and so what every shown stat gains past the table.
inline constexpr float ThreePointStep = 1;

const SquadTables& GetSquadTables();
