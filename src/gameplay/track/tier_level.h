#pragma once

#include "engine/core/math.h"
#include "foundation/utils/custom_utilities.h"

/// The level of a tier from a table's last row on: one more for each step past it.
inline int LoopLevel(int lastLevel, int index, int lastIndex) {
    return TruncateToInt(CustomUtilities::CalculateLoopValue(static_cast<float>(lastLevel), index, lastIndex, 1));
}
