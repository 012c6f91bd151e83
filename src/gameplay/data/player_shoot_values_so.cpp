/*
 * Reads a piecewise linear curve whose rows each start at the value where the row before ended.
 */
#include "gameplay/data/player_shoot_values_so.h"

#include "foundation/utils/table_rows.h"

float PlayerShootValuesSO::GetCorrespondingValue(float value) const {
    float previous = minimumValue;
    for (const IntervalListData& row : shootValues) {
        const auto start = static_cast<float>(row.StartingLevel);
        if (start <= value && value < static_cast<float>(row.TargetLevel)) {
            // With a minimum of 10 and a first row from 0 to 20 that ends at 30, the slope is 1,
            // so 5 gives 15.
            const float slope = (row.MaxValue - previous) / static_cast<float>(row.TargetLevel - row.StartingLevel);
            return previous + (value - start) * slope;
        }
        previous = row.MaxValue;
    }
    // Reached by values that no row covers: those past the end get the maximum, those before the
    // start or in a gap the minimum.
    return value >= static_cast<float>(GetLastItem().TargetLevel) ? MaxValue() : minimumValue;
}

float PlayerShootValuesSO::GetTargetValueByIndex(int index) const {
    return static_cast<float>(ClampedRow(shootValues, index).TargetLevel);
}

const IntervalListData& PlayerShootValuesSO::GetLastItem() const {
    return shootValues.at(shootValues.size() - 1);
}
