#pragma once

#include "engine/scene/scene_object.h"

/// A plain runner: straight ahead at one speed, and sideways between two bounds.
class RunnerMovement final : public Component {
public:
    float verticalMovementSpeed = 0;
    float horizontalMovementSpeed = 0;
    float leftHorizontalBoundary = 0;
    float rightHorizontalBoundary = 0;
    bool CanMoveVertical = false;
    bool CanMoveHorizontal = false;

    void MoveHorizontal(float deltaX);

private:
    void OnCreate() override { _initialTransform = Object(); }
    void Update() override;
    [[nodiscard]] float ClampHorizontalMovement(float x) const;

    Ref<SceneObject> _initialTransform;
};
