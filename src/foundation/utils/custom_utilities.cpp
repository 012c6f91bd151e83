#include "foundation/utils/custom_utilities.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CustomUtilities {

int GetIndexLoop(int number, int total, int minimumIndex) {
    if (number == 0 || total == 0) return 0;
    const int remainder = number % total;
    return remainder < minimumIndex && number >= total ? minimumIndex : remainder;
}

float CalculateLoopValue(float lastListValue, int currentIndex, int lastIndex, float valueToAdd) {
    // One addition a step, not a product: the two differ in their last bits, and labels show the sum.
    float value = lastListValue;
    for (int index = lastIndex; index < currentIndex; ++index) {
        const float next = value + valueToAdd;
        // From here on the sum is too big to notice a step, however many are left.
        if (next == value) break;
        value = next;
    }
    return value;
}

bool IsWholeNumber(float number) {
    const float nearest = std::nearbyint(number);
    const float tolerance = std::max(0.000001f * std::max(std::abs(number), std::abs(nearest)),
                                     8 * std::numeric_limits<float>::denorm_min());
    return std::abs(nearest - number) < tolerance;
}

std::vector<int> GetRandomResultsWithProbability(int attempts, int percentage1, int percentage2) {
    std::vector<int> results;
    for (int i = 0; i < attempts; ++i) results.push_back(i < percentage1 ? 1 : i < percentage1 + percentage2 ? 2 : 0);
    ShuffleListValues(results);
    return results;
}

}  // namespace CustomUtilities
