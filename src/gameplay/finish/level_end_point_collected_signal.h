#pragma once

/// The squad has crossed a plate that carries a bonus.
struct LevelEndPointCollectedSignal {
    float GainedPoint = 0;
};
