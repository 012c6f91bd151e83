#pragma once

#include <string>
#include <vector>

#include "engine/graphics/material.h"

/// One tier of arm sleeve.
struct ArmSleeveData {
    std::string name;
    /// Added to the power of every ball that a regular shooter throws.
    float sleevePower = 0;
    /// Empty for bare arms.
    MaterialPtr sleeveDataMaterial;
    SpritePtr sleeveSprite;
};

class IArmSleeveDataProvider {
public:
    virtual ~IArmSleeveDataProvider() = default;

    [[nodiscard]] virtual int CurrentSleeveIndex() const = 0;
    [[nodiscard]] virtual const std::vector<ArmSleeveData>& ArmSleeveDataList() const = 0;
    /// Past the table the looks cycle and the power keeps rising.
    [[nodiscard]] virtual ArmSleeveData GetDataByIndex(int index) const = 0;
    /// Whether an authored tier is left to offer.
    [[nodiscard]] virtual bool IsThereAccessibleData() const = 0;
};
