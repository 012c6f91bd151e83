/*
 * Builds the stats shown for a character level in two stages: base values from the level table,
 * then the player's bonuses on top. The providers must be injected before a query. Each query
 * reads them again and stores nothing, so a changed bonus shows at the next call.
 */
#include "gameplay/squad/character_data_calculator.h"

#include "engine/injection/injector.h"
#include "foundation/utils/table_rows.h"
#include "gameplay/data/character_level_data.h"
#include "progression/tiers/i_floor_data_provider.h"
#include "progression/tiers/i_sneaker_data_provider.h"
#include "progression/upgrades/i_team_upgrade.h"

void CharacterDataCalculator::Inject(Injector& inject) {
    inject(_sneakerDataProvider, _floorDataProvider, _teamUpgrade);
}

void CharacterDataCalculator::Initialize(float labelIncrementAfterLastCharacter) {
    _labelIncrementAfterLastCharacter = labelIncrementAfterLastCharacter;
}

CharacterLabelStatsData CharacterDataCalculator::GetCharacterStatsData(int index) const {
    const CharacterUpgradeDataSo& table = *characterUpgradeDataSo;
    CharacterLabelStatsData stats = LoopedRow(table.characterStatsLabelData, index);

    // Past the table, the name stays that of the last row, while speed, distance and triple grow
    // from the last row's values. Other fields keep what the looped row gave.
    if (const int last = table.LabelDataCount(); index > last) {
        const auto grown = [&](float lastValue) {
            return CustomUtilities::CalculateLoopValue(lastValue, index, last, _labelIncrementAfterLastCharacter);
        };
        stats.name = table.GetLabelStatsData(last)->name;
        stats.speed = grown(table.LasLabelSpeed());
        stats.distance = grown(table.LasLabelDistance());
        stats.triplePercentage = grown(table.LasLabelTriple());
    }

    // Bonuses come after the growth, so they are added once, unscaled, at any level. Distance gets
    // none.
    stats.speed += _floorDataProvider->GetDataByIndex(_floorDataProvider->CurrentLevel() - 1).addedLabelSpeedData;
    stats.triplePercentage +=
        _sneakerDataProvider->GetDataByIndex(_sneakerDataProvider->CurrentSneakerIndex()).triplePercentage;
    stats.triplePercentage += _teamUpgrade->ShooterTheePoints();
    return stats;
}
