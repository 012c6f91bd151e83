#pragma once

#include "engine/graphics/texture.h"

/// One tier of collectable balls.
struct CollectableBallData {
    int level = 0;
    /// The highest value that a ball can be shot up to.
    float maxBallValue = 0;
    SpritePtr ballSprite;
};

/// The collectable-ball tiers, as the reward popup reads them.
class ICollectableBallDataProvider {
public:
    virtual ~ICollectableBallDataProvider() = default;
    [[nodiscard]] virtual int CurrentCollectableBallIndex() const = 0;
    [[nodiscard]] virtual CollectableBallData GetCollectableBallData(int index) const = 0;
};
