#pragma once

#include <string>
#include <vector>

#include "engine/graphics/material.h"

/// One tier of sneaker. The percentages are points added to a regular shooter's chances.
struct SneakerData {
    std::string name;
    float doublePercentage = 0;
    float triplePercentage = 0;
    SpritePtr sneakerSprite;
    /// The upper, then the sole and trim.
    Materials shoesMaterial;
};

class ISneakerDataProvider {
public:
    virtual ~ISneakerDataProvider() = default;

    [[nodiscard]] virtual int CurrentSneakerIndex() const = 0;
    /// Past the table the looks cycle and the chances keep rising.
    [[nodiscard]] virtual SneakerData GetDataByIndex(int index) const = 0;
    [[nodiscard]] virtual const std::vector<SneakerData>& SneakerDataList() const = 0;
    /// Whether an authored tier is left to offer.
    [[nodiscard]] virtual bool IsThereAccessibleData() const = 0;
};
