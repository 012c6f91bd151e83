#pragma once

#include "engine/core/ref.h"

class Collider;

/// The level has been chosen and its asset loaded.
struct LevelLoadedSignal {
    /// The level number that the player sees.
    int Level = 0;
};

/// The run is over and its popups have been seen.
struct EndLevelSignal {
    float GainedCurrency = 0;
};

/// The squad has crossed a finish line.
struct FinishLineTriggeredSignal {
    Ref<Collider> Player;
};
