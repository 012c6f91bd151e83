/*
 * Reads tables of numbers by index and carries them on past their end. An index inside the list
 * returns the stored item, while a later one starts from the last item and goes through `Extend`,
 * which both list types share. The integer list does this in floating point and rounds only the
 * result.
 */
#include "progression/economy/value_lists.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "foundation/utils/table_rows.h"

namespace {

template <class T>
T ItemAt(const std::vector<T>& list, int index) {
    return list.at(static_cast<std::size_t>(index));
}

/// One step at a time in single precision, yet quick for any count that a save may hold.
float Extend(float value, int steps, float multiplier, float addend) {
    constexpr float Largest = std::numeric_limits<float>::max();
    while (steps-- > 0) {
        const float before = value;
        value = std::clamp(value * multiplier + addend, -Largest, Largest);
        // A step that changes nothing, at the limit or with an addend too small to register, would
        // only repeat itself, so the remaining steps are skipped.
        if (value == before) break;

        // Between two powers of two, every addition but the first rounds to the same stride.
        const float stride = (value + addend) - value;
        if (multiplier == 1 && before > 0 && stride > 0) {
            // From 100 with an addend of 3, the value is 103 and the next power of two 128, so the
            // room is 25. That holds 8 strides; one is held back and 7 are jumped, to 124. Double
            // is needed because the highest such power, 2^128, overflows a float.
            const double room = std::ldexp(2.0, std::ilogb(before)) - value;
            const int strides = std::clamp(FloorToInt(room / stride) - 1, 0, steps);
            value = static_cast<float>(value + static_cast<double>(stride) * strides);
            steps -= strides;
        }
    }
    return value;
}

template <class T>
int LastIndexNotAbove(const std::vector<T>& list, T target) {
    // For 10, 20, 20, 30 and a target of 20, the bound is at index 3, so the result is 2.
    return static_cast<int>(std::ranges::upper_bound(list, target) - list.begin()) - 1;
}

}  // namespace

float FloatListSo::GetLastItem() const {
    return ItemAt(list, LastListIndex());
}

float FloatListSo::GetItemWithIndex(int index) const {
    return ClampedRow(list, index);
}

float FloatListSo::GetItemWithIndexAfterListComplete(int index) const {
    return index <= LastListIndex() ? ItemAt(list, index) : CalculateMultipliedValue(index, LastListIndex());
}

float FloatListSo::CalculateMultipliedValue(int index, int lastIndex) const {
    const float last = ItemAt(list, lastIndex);
    return Extend(last, index - lastIndex, multiplier, valueToAdd);
}

int FloatListSo::FindIndexGreaterThanLast(float target) const {
    return LastIndexNotAbove(list, target);
}

float FloatListSo::GetItemWithRandomPercentage(float value) const {
    return value + value * randomizationFactor * static_cast<float>(2 * Random::Global().Range(0, 2) - 1);
}

int FloatListSo::GetIndexLoop(int number) const {
    return list.empty() ? 0 : number % GetListCount();
}

void FloatListSo::InitializeFromRemote(float start, float diff, int count) {
    list.clear();
    for (int i = 0; i < count; ++i) list.push_back(static_cast<float>(i) * diff + start);
}

int IntListSo::GetLastItem() const {
    return ItemAt(list, LastListIndex());
}

int IntListSo::GetItemWithIndex(int index) const {
    return ClampedRow(list, index);
}

int IntListSo::GetItemWithIndexAndAfterListComplete(int index) const {
    return index <= LastListIndex() ? ItemAt(list, index) : CalculateMultipliedValue(index, LastListIndex());
}

int IntListSo::CalculateMultipliedValue(int index, int lastIndex) const {
    const auto last = static_cast<float>(ItemAt(list, lastIndex));
    // Two steps from 3 with a multiplier of 1.1 go through 3.3 to 3.63 and give 4, whereas
    // rounding at each step would stay at 3.
    return RoundToInt(Extend(last, index - lastIndex, multiplier, static_cast<float>(valueToAdd)));
}

int IntListSo::FindIndexGreaterThanLast(int target) const {
    return LastIndexNotAbove(list, target);
}

void IntListSo::InitializeFromRemote(int start, int diff, int count) {
    list.clear();
    // The product is taken in double, so a large `diff` can't overflow an int on the way.
    for (int i = 0; i < count; ++i) list.push_back(TruncateToInt(start + static_cast<double>(i) * diff));
}
