#pragma once

#include "engine/graphics/camera.h"
#include "engine/tween/ease.h"
#include "foundation/utils/serializable_dictionary.h"

enum class CameraType { StartCamera = 0, BallThrowCamera = 1, LevelEndCamera = 2 };

/// Chooses among the scene's three virtual cameras, and shakes them. The static operations act on the cameras of the
/// controller that was created last.
class CameraController final : public Component {
public:
    using CameraTable = Tamvel::Utils::SerializableDictionary<CameraType, Ref<VirtualCamera>>;

    /// The field of view at the lowest and the highest character level.
    Vec2 minMaxFov;
    float fovDuration = 0;
    Ease fovEase = Ease::OutQuad;
    CameraTable cameras;

    static void SwapCamera(CameraType cameraType);
    static void SetCameraPriority(CameraType cameraType, int priority);
    static void SetFollowTarget(CameraType cameraType, Ref<SceneObject> target);
    static void SetLookAtTarget(CameraType cameraType, Ref<SceneObject> target);
    /// The shake fades evenly over `time`.
    static void PlayShake(CameraType cameraType, float intensity, float time);
    void SetFov(float normalizedCharacterLevel, bool instant);

    void Update() override;

private:
    struct SharedState;

    static SharedState& Shared();
    static VirtualCamera& CameraOf(CameraType type);
    void OnCreate() override;
};

/// Keeps a virtual camera over the middle of the track until what it follows leaves a dead zone.
class CameraLock final : public CameraExtension {
public:
    Ref<SceneObject> objectToFollow;
    float cameraFollowDeadZone = 1.2f;
    float middlePoint = 0;
    float horizontalSpeed = 0;

    void AfterStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float deltaTime) override;

private:
    float _xPosition = 0;
};
