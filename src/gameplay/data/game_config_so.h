#pragma once

/// How the squad runs and steers.
struct GamePlayVariablesEditor {
    /// Units a second.
    float ballThrowRunSpeed = 0;
    /// How much of the steering range a drag across the whole screen covers.
    float swipeSensitivity = 0;
    /// Seconds in which the squad roughly catches up with the finger.
    float swipeSmoothTime = 0;
};

struct GameConfigSo {
    GamePlayVariablesEditor gamePlayVariables;
};
