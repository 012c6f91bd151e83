/*
 * Moves the squad's root forward at a steady speed and sideways towards a target set by dragging.
 * A drag changes _inputPos, a place between the limits, and SmoothDamp brings _latPos after it.
 * Initialize has to come first, as the other steps use the transform and values that it stores.
 */
#include "gameplay/squad/player_movement.h"

#include <cmath>

#include "engine/host/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "foundation/utils/table_rows.h"
#include "gameplay/squad/input_control.h"

void PlayerMovement::Initialize(const GamePlayVariablesEditor& movementValues, InputControl& input) {
    _transformRef = Object();
    _initialRotation = ballCarVisual->Rotation();
    _input = input;
    _movementValues = movementValues;
}

void PlayerMovement::SetSwerveLimitBasedOnCharacterCount(int count) {
    _currentSwerveLimits = ClampedRow(swerveLimitsList, count - 1);
    // The same x is another fraction of new limits. At x = 1, limits of -2 and 2 give 0.75, but -4
    // and 4 give 0.625; keeping 0.75 would pull the squad to 2.
    ReCalculateInputPosition();
}

void PlayerMovement::StartMovement() {
    _canSwipe = _isRunning = true;
    runSpeedHolder = _movementValues.ballThrowRunSpeed;
}

void PlayerMovement::StopMovement() {
    _canSwipe = _isRunning = false;
}

void PlayerMovement::ReCalculateInputPosition() {
    _latVelocity = 0;
    _latPos = _transformRef->Position().x;
    // The two limits must differ, or this divides by zero.
    _inputPos = (_latPos - _currentSwerveLimits.x) / (_currentSwerveLimits.y - _currentSwerveLimits.x);
}

void PlayerMovement::SetPosition() {
    const Vec3 position = _transformRef->Position();
    _transformRef->SetPosition({_latPos, position.y, position.z});
}

void PlayerMovement::Update() {
    if (_canSwipe && Input::PointerHeld()) HandleSwipe();
    // Drops the distance still to go, so the next touch doesn't resume the old pull.
    if (_canSwipe && Input::PointerWentUp()) ReCalculateInputPosition();
    if (!_isRunning) return;
    RunForward();
    SmoothlyRotateBallCarDirection();
}

void PlayerMovement::HandleSwipe() {
    _inputPos = Clamp01(_inputPos + _input->GetDrag(Axis::Right, _movementValues.swipeSensitivity));
    const float target = Lerp(_currentSwerveLimits.x, _currentSwerveLimits.y, _inputPos);
    _latPos = SmoothDamp(_latPos, target, _latVelocity, _movementValues.swipeSmoothTime, Infinity, Time::Delta());
    SetPosition();
}

void PlayerMovement::RunForward() {
    // A negative speed counts as zero, so the squad never runs backwards.
    _transformRef->SetPosition(_transformRef->Position() +
                               Axis::Forward * (Time::Delta() * std::max(runSpeedHolder, 0.f)));
}

void PlayerMovement::SmoothlyRotateBallCarDirection() {
    const bool isSwerving = Input::PointerHeld() && std::abs(_latVelocity) >= rotationThreshold;
    // The angle follows the position, not the speed: at x = 2 and 3.5 degrees a unit it is 7
    // degrees.
    const Quat target = isSwerving ? AngleAxis(_latPos * rotateForceMultiplier, Axis::Up) : _initialRotation;
    ballCarVisual->SetRotation(Slerp(ballCarVisual->Rotation(), target, rotationSpeed * Time::Delta()));
}
