#pragma once

#include <vector>

/// Numbers by index that never run out: past the last item, each step multiplies and then adds.
/// A lookup in an empty list, or of a negative index where it is not clamped, throws `std::out_of_range`.
struct FloatListSo {
    float multiplier = 1;
    float valueToAdd = 0;
    float randomizationFactor = 0;
    std::vector<float> list;

    [[nodiscard]] int LastListIndex() const { return GetListCount() - 1; }
    [[nodiscard]] int GetListCount() const { return static_cast<int>(list.size()); }
    [[nodiscard]] float GetLastItem() const;
    /// The index is clamped into the list.
    [[nodiscard]] float GetItemWithIndex(int index) const;
    /// Goes on past the last item, and stays finite however far.
    [[nodiscard]] float GetItemWithIndexAfterListComplete(int index) const;
    [[nodiscard]] float CalculateMultipliedValue(int index, int lastIndex) const;
    /// In an ascending list, the index of the last item that is not greater than `target`, or -1.
    [[nodiscard]] int FindIndexGreaterThanLast(float target) const;
    /// `value`, raised or lowered by `randomizationFactor` with equal chance.
    [[nodiscard]] float GetItemWithRandomPercentage(float value) const;
    [[nodiscard]] int GetIndexLoop(int number) const;

    /// Replaces the items with `count` evenly spaced ones.
    void InitializeFromRemote(float start, float diff, int count);
};

/// As `FloatListSo`, for prices: the steps past the end are rounded once, and saturate at the range of an int.
struct IntListSo {
    float multiplier = 1;
    int valueToAdd = 0;
    std::vector<int> list;

    [[nodiscard]] int LastListIndex() const { return static_cast<int>(list.size()) - 1; }
    [[nodiscard]] int GetLastItem() const;
    [[nodiscard]] int GetItemWithIndex(int index) const;
    [[nodiscard]] int GetItemWithIndexAndAfterListComplete(int index) const;
    [[nodiscard]] int CalculateMultipliedValue(int index, int lastIndex) const;
    [[nodiscard]] int FindIndexGreaterThanLast(int target) const;

    void InitializeFromRemote(int start, int diff, int count);
};
