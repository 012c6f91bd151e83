#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"

/// The materials whose colours dress one renderer of a runner hoop.
struct HoopMaterials {
    Materials visualMaterials;
};

/// One tier of hoops.
struct HoopData {
    int level = 0;
    /// The number on the reward popup.
    float labelValue = 0;
    SpritePtr hoopSprite;
    /// One entry for each of a hoop's `hoopMeshRenderers`.
    std::vector<HoopMaterials> visualMaterials;
};

/// The hoop tiers, and how many runner hoops the level has.
class IHoopDataProvider {
public:
    virtual ~IHoopDataProvider() = default;
    [[nodiscard]] virtual HoopData GetHoopData(int index) const = 0;
    [[nodiscard]] virtual int CurrentHoopLevel() const = 0;
    [[nodiscard]] virtual int GetHoopCount() const = 0;
};
