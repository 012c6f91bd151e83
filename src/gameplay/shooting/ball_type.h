#pragma once

enum class BallType { NormalBall = 1, GoldenBall = 2 };

/// One entry of the list of values that the ball car cycles through.
struct BallOnCarData {
    float ballValue = 0;
    BallType ballType = BallType::NormalBall;
};
