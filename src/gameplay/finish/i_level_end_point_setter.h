#pragma once

#include "engine/core/callback.h"

/// The saved value of the level-end zone's first plate, which teams and their upgrades raise.
class ILevelEndPointSetter {
public:
    virtual ~ILevelEndPointSetter() = default;
    [[nodiscard]] virtual float LevelEndStartingPoint() const = 0;
    /// Ten times the starting point, as a whole number.
    [[nodiscard]] virtual float LevelEndStartingPointForLabel() const = 0;
    virtual void IncreaseLevelEndStartingPoint(float startingPoint) = 0;
    virtual CallbackList<>& OnPointUpdated() = 0;
};
