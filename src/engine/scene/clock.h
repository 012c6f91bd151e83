#pragma once

#include <cstdint>

/// The engine's own state behind `Time`.
struct Clock {
    float unscaledDelta = 0;
    float scale = 1;
    double elapsed = 0;
    double unscaledElapsed = 0;
    /// Scaled time that no fixed step has covered yet.
    double unstepped = 0;
    bool inFixedStep = false;
    std::uint64_t frameCount = 0;
    int targetFrameRate = 60;
};
