/*
 * Moves a runner forward each frame along its own heading, while sideways input starts short
 * tweens towards a bounded x. Each direction has its own switch.
 */
#include "gameplay/extras/runner_movement.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/tween/tweens.h"

void RunnerMovement::MoveHorizontal(float deltaX) {
    if (!CanMoveHorizontal) return;
    const float x = _initialTransform->Position().x + horizontalMovementSpeed * deltaX * Time::Delta();
    Tweens::MoveX(this, *_initialTransform, ClampHorizontalMovement(x), 0.15f);
}

void RunnerMovement::Update() {
    if (!CanMoveVertical) return;
    const Vec3 step = _initialTransform->Rotation() * Axis::Forward * (verticalMovementSpeed * Time::Delta());
    _initialTransform->SetPosition(_initialTransform->Position() + step);
}

float RunnerMovement::ClampHorizontalMovement(float x) const {
    // With bounds -2 and 2, a target of 5 becomes 2.
    return std::max(leftHorizontalBoundary, std::min(x, rightHorizontalBoundary));
}
