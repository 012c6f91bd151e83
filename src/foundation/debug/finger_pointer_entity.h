#pragma once

#include "engine/scene/component.h"

class Camera;
class Canvas;

/// A finger that follows the pointer and tilts while it is pressed, for recording the game. E hides and shows it.
class FingerPointerEntity final : public Component {
public:
    Ref<Canvas> canvas;
    Ref<Camera> uiCamera;
    Ref<SceneObject> finger;

private:
    static constexpr float TouchAnimationsDuration = 0.1f;

    void OnStart() override { _isActive = true; }
    void Update() override;

    void CheckToggleFinger();
    void UpdateFingerPosition();
    [[nodiscard]] static bool IsScreenTapped();
    [[nodiscard]] static bool IsScreenReleased();
    void OnClick();
    void OnRelease();
    void PlayTouchDownAnimation();
    void PlayTouchUpAnimation();

    bool _isActive = false;
    bool _isClicked = false;
};
