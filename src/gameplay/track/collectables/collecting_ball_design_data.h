#pragma once

#include "engine/core/math.h"
#include "engine/tween/ease.h"

/// How one collectable ball, or every ball of a group, starts and moves.
struct CollectingBallDesignData {
    /// A ball can only be picked up while its value is above 0.
    float ballValue = 0;
    /// It slides from side to side, each leg taking `movingDuration`.
    bool isMove = false;
    float movingDuration = 2;
    Ease ease = Ease::InOutSine;
    Vec3 punchScale;
    float punchDuration = 0;
    Ease punchEase = Ease::OutQuad;
    /// Of the jump onto the conveyor.
    float jumpPower = 0;
    Ease jumpEase = Ease::Linear;
    /// 0 or less means no barrier.
    float barrierHp = 0;
};
