#pragma once

#include <string>
#include <vector>

#include "engine/graphics/texture.h"
#include "gameplay/data/character_label_stats_data.h"

/// How shooters of one character level throw.
struct CharacterUpgradeData {
    std::string name;
    float speedMultiplier = 1;
    float distanceMultiplier = 1;
    /// The chance of a three-point throw, in percent.
    float doubleShootPercentage = 0;
    float tripleShootPercentage = 0;

    [[nodiscard]] float SpeedMultiplier() const { return speedMultiplier; }
    [[nodiscard]] float DistanceMultiplier() const { return distanceMultiplier; }
    [[nodiscard]] float DoubleShootPercentage() const { return doubleShootPercentage; }
    [[nodiscard]] float TripleShootPercentage() const { return tripleShootPercentage; }
};

/// The throwing and the shown stats of every character level, from level 0.
struct CharacterUpgradeDataSo {
    std::vector<CharacterUpgradeData> characterData;
    std::vector<CharacterLabelStatsData> characterStatsLabelData;

    /// Levels past the table throw as its last does.
    [[nodiscard]] const CharacterUpgradeData& GetUpgradeData(int level) const;
    /// Null outside the table.
    [[nodiscard]] const CharacterLabelStatsData* GetLabelStatsData(int level) const;
    /// The last level of the stats table.
    [[nodiscard]] int LabelDataCount() const { return static_cast<int>(characterStatsLabelData.size()) - 1; }
    [[nodiscard]] float LasLabelSpeed() const { return characterStatsLabelData.back().speed; }
    [[nodiscard]] float LasLabelDistance() const { return characterStatsLabelData.back().distance; }
    [[nodiscard]] float LasLabelTriple() const { return characterStatsLabelData.back().triplePercentage; }
};

struct ProgressData {
    SpritePtr sprite;
    std::string title;

    [[nodiscard]] const SpritePtr& Sprite() const { return sprite; }
    [[nodiscard]] const std::string& Title() const { return title; }
};

/// The titles at the two ends of the progress bar, by character level.
struct CharacterProgressDataSo {
    std::vector<ProgressData> progressData;

    [[nodiscard]] const ProgressData& GetProgressData(int level) const;
    [[nodiscard]] SpritePtr GetSpriteWithLoop(int index) const;
    [[nodiscard]] int ListCount() const { return static_cast<int>(progressData.size()); }
};

/// The hits that fill the bar, by level and by how often it has been filled in that level.
struct PlayerProgressDataSo {
    std::vector<std::vector<int>> numberOfBallsRequiredToFillProgress;

    [[nodiscard]] int GetRequiredBallCountToFillProgress(int level, int totalLevelUpCountInLevel) const;
};
