#pragma once

#include <string>

#include "engine/graphics/material.h"

/// One tier of floor.
struct FloorData {
    std::string name;
    MaterialPtr material;
    SpritePtr icon;
    /// Added to the speed that the stats show.
    float addedLabelSpeedData = 0;
    /// Added to the shooters' real speed.
    float actualSpeedData = 0;
};

class IFloorDataProvider {
public:
    virtual ~IFloorDataProvider() = default;

    [[nodiscard]] virtual int CurrentLevel() const = 0;
    virtual void SetCurrentLevel(int level) = 0;
    /// A negative index counts as 0; past the table the looks cycle and the speeds keep rising.
    [[nodiscard]] virtual FloorData GetDataByIndex(int index) const = 0;
};
