#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "gameplay/data/game_config_so.h"

class InputControl;

/// Runs the squad's root down the track, and lets it follow the finger sideways on a spring.
class PlayerMovement final : public Component {
public:
    /// The lowest and the highest x, for one shooter, for two, and so on.
    std::vector<Vec2> swerveLimitsList;
    /// Turns a little while the squad is being dragged.
    Ref<SceneObject> ballCarVisual;
    float rotationSpeed = 10;
    /// Degrees for each unit away from the track's middle.
    float rotateForceMultiplier = 3.5f;
    /// The sideways speed below which the car straightens.
    float rotationThreshold = 0.1f;
    float runSpeedHolder = 0;

    void Initialize(const GamePlayVariablesEditor& movementValues, InputControl& input);
    void SetSwerveLimitBasedOnCharacterCount(int count);
    void StartMovement();
    void StopMovement();
    /// Makes where the squad stands the place where it wants to be.
    void ReCalculateInputPosition();
    void SetPosition();
    [[nodiscard]] bool PlayerIsRunning() const { return _isRunning; }

    void Update() override;

private:
    void HandleSwipe();
    void RunForward();
    void SmoothlyRotateBallCarDirection();

    Ref<SceneObject> _transformRef;
    Ref<InputControl> _input;
    GamePlayVariablesEditor _movementValues;
    Quat _initialRotation;
    Vec2 _currentSwerveLimits;
    /// Where the finger wants the squad, from 0 at the lowest limit to 1 at the highest.
    float _inputPos = 0.5f;
    float _latPos = 0;
    float _latVelocity = 0;
    bool _canSwipe = false;
    bool _isRunning = false;
};
