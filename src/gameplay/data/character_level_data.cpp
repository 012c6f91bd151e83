/*
 * Looks up per-level records, mostly by clamping the level to the table, so that levels past the
 * end keep its last row.
 */
#include "gameplay/data/character_level_data.h"

#include "foundation/utils/table_rows.h"

const CharacterUpgradeData& CharacterUpgradeDataSo::GetUpgradeData(int level) const {
    return ClampedRow(characterData, level);
}

const CharacterLabelStatsData* CharacterUpgradeDataSo::GetLabelStatsData(int level) const {
    // With five rows the count is 4, so level 5 gives null. An empty table counts -1 and gives
    // null for every level.
    return level >= 0 && level <= LabelDataCount() ? &ClampedRow(characterStatsLabelData, level) : nullptr;
}

const ProgressData& CharacterProgressDataSo::GetProgressData(int level) const {
    return ClampedRow(progressData, level);
}

SpritePtr CharacterProgressDataSo::GetSpriteWithLoop(int index) const {
    return LoopedRow(progressData, index).sprite;
}

int PlayerProgressDataSo::GetRequiredBallCountToFillProgress(int level, int totalLevelUpCountInLevel) const {
    // The inner call picks the level's list, the outer one the entry for the fills so far; each is
    // clamped separately.
    return ClampedRow(ClampedRow(numberOfBallsRequiredToFillProgress, level), totalLevelUpCountInLevel);
}
