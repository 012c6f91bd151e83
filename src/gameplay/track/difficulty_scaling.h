#pragma once

#include "engine/core/math.h"

/// An authored level value at a difficulty: left alone at exactly 0.5, otherwise multiplied and rounded up.
inline float ScaleByDifficulty(float value, float difficulty) {
    return difficulty == 0.5f ? value : static_cast<float>(CeilToInt(value * difficulty));
}

/// Gates and balls only grow harder: what starts at 0 or above stays as authored.
inline float ScaleDebtByDifficulty(float value, float difficulty) {
    return value < 0 ? ScaleByDifficulty(value, difficulty) : value;
}
