#pragma once

#include <utility>
#include <vector>

#include "engine/core/random.h"

/// The small numeric rules that tier tables, labels and the ball thrower share.
namespace CustomUtilities {

/// The row for an index that may lie past the end of a table of `total` rows. After the first pass, rows below
/// `minimumIndex` are replaced by that one.
int GetIndexLoop(int number, int total, int minimumIndex);

/// A table's last value, plus `valueToAdd` once for each step past its last index.
float CalculateLoopValue(float lastListValue, int currentIndex, int lastIndex, float valueToAdd);

/// Within a millionth of its size of an integer.
bool IsWholeNumber(float number);

/// `attempts` numbers in a random order: `percentage1` ones, `percentage2` twos, and zeros for the rest.
std::vector<int> GetRandomResultsWithProbability(int attempts, int percentage1, int percentage2);

/// Leaves the global generator alone.
template <class T>
void ShuffleListValues(std::vector<T>& list) {
    RandomGenerator random = Random::Fresh();
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
        std::swap(list.begin()[random.Range(0, n)], list.begin()[n - 1]);
    }
}

}  // namespace CustomUtilities
