#pragma once

#include <vector>

/// From `StartingLevel` up to `TargetLevel` the curve rises evenly from the last row's value to `MaxValue`.
struct IntervalListData {
    int StartingLevel = 0;
    int TargetLevel = 0;
    float MaxValue = 0;
};

/// The curve from a gate counter to a shooting speed or a throwing distance. It has a row for each gate tier.
struct PlayerShootValuesSO {
    float incrementalMultiplier = 0;
    float minimumValue = 0;
    std::vector<IntervalListData> shootValues;

    [[nodiscard]] float GetCorrespondingValue(float value) const;
    /// The highest counter that a gate tier allows.
    [[nodiscard]] float GetTargetValueByIndex(int index) const;
    [[nodiscard]] const IntervalListData& GetLastItem() const;
    [[nodiscard]] float MaxValue() const { return GetLastItem().MaxValue; }
    [[nodiscard]] float MinimumValue() const { return minimumValue; }
    [[nodiscard]] float IncrementalSpeedIncrease() const { return incrementalMultiplier; }
};
