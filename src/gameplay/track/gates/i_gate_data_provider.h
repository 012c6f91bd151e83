#pragma once

#include "engine/graphics/texture.h"

/// One tier of gates.
struct GateData {
    int level = 0;
    /// The largest value that a gate shows.
    float maxGateValue = 0;
    SpritePtr gateSprite;
};

/// The gate tiers, as the reward popup reads them.
class IGateDataProvider {
public:
    virtual ~IGateDataProvider() = default;
    [[nodiscard]] virtual int CurrentGateIndex() const = 0;
    [[nodiscard]] virtual GateData GetGateData(int index) const = 0;
};
