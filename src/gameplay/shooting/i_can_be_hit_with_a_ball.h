#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class SceneObject;

enum class BallHitType { Hoop = 0, Gate = 1, CollectibleBall = 2, Default = 4 };

/// What a target tells a thrower.
struct BallHitAbleData {
    /// Where the ball flies to.
    Ref<SceneObject> ballMovePosition;
    BallHitType hitAbleType = BallHitType::Hoop;
    /// Called with the ball's power when it arrives.
    Action<float> ballHitAction;
    /// The ball vanishes on arrival instead of dropping.
    bool ballReturnPool = false;
    /// The ball rises above the straight line by the aim height (2 or more), less x for the nearest throw and plus y
    /// for the farthest.
    Vec2 arcAdder;
};

/// A target for thrown balls. It shares its object with a collider on the ball-target layer.
class ICanBeHitWithABall {
public:
    virtual ~ICanBeHitWithABall() = default;
    virtual const BallHitAbleData& GetHitAbleData() = 0;
};
