#pragma once

#include <vector>

#include "playtest/driver.h"

/// What one frame cost, in milliseconds.
struct FrameCost {
    GameStates state;
    /// The frame ended with another scene than it began with.
    bool changedScene;
    double simulation;
    double drawing;
    /// Of every thread, while it drew.
    double drawingProcessor;
    RenderStats stats;

    [[nodiscard]] double Total() const { return simulation + drawing; }
};

/// A driver that times each frame.
class TimedDriver final : public Driver {
public:
    using Driver::Driver;

    /// One frame in this many is drawn, and each that changes the scene; none at 0.
    int drawEvery = 1;
    std::vector<FrameCost> frames;

    void Step() override;
};
