#include "gameplay/squad/camera_controller.h"

#include <algorithm>

#include "engine/core/process_state.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"

namespace {

constexpr int LivePriority = 10;

struct SharedCameras {
    CameraController::CameraTable cameras;
    CameraType lastCameraType = CameraType::StartCamera;
    Ref<CameraNoise> shaken;
    float shakeTimerCurrent = 0;
    float shakeTimerTotal = 0;
    float startIntensity = 0;
};

SharedCameras& Shared() {
    return ProcessWide<SharedCameras>();
}

VirtualCamera& CameraOf(CameraType type) {
    return *Shared().cameras.GetValue(type);
}

}  // namespace

void CameraController::OnCreate() {
    Shared().cameras = cameras;
}

void CameraController::SwapCamera(CameraType cameraType) {
    for (const auto& row : Shared().cameras) SetCameraPriority(row.Key, 0);
    SetCameraPriority(cameraType, LivePriority);
    Shared().lastCameraType = cameraType;
}

void CameraController::SetCameraPriority(CameraType cameraType, int priority) {
    CameraOf(cameraType).priority = priority;
}

void CameraController::SetFollowTarget(CameraType cameraType, Ref<SceneObject> target) {
    CameraOf(cameraType).follow = target;
}

void CameraController::SetLookAtTarget(CameraType cameraType, Ref<SceneObject> target) {
    CameraOf(cameraType).lookAt = target;
}

void CameraController::PlayShake(CameraType cameraType, float intensity, float time) {
    SharedCameras& shared = Shared();
    shared.shaken = CameraOf(cameraType).Object().Get<CameraNoise>();
    shared.shaken->amplitudeGain = shared.startIntensity = intensity;
    shared.shakeTimerTotal = shared.shakeTimerCurrent = time;
}

void CameraController::Update() {
    SharedCameras& shared = Shared();
    if (shared.shakeTimerCurrent <= 0 || !shared.shaken) return;
    shared.shakeTimerCurrent -= Time::Delta();
    shared.shaken->amplitudeGain =
        Lerp(shared.startIntensity, 0, 1 - shared.shakeTimerCurrent / shared.shakeTimerTotal);
}

void CameraController::SetFov(float normalizedCharacterLevel, bool instant) {
    const float end = Lerp(minMaxFov.x, minMaxFov.y, normalizedCharacterLevel);
    const auto setFov = [](float degrees) { CameraOf(Shared().lastCameraType).fieldOfView = degrees; };
    if (instant) {
        setFov(end);
    } else {
        Tweens::Value(this, CameraOf(Shared().lastCameraType).fieldOfView, end, fovDuration, setFov).SetEase(fovEase);
    }
}

void CameraLock::AfterStage(VirtualCamera& /*camera*/, CameraStage stage, CameraState& state, float /*deltaTime*/) {
    if (stage != CameraStage::Body) return;
    const float x = objectToFollow->Position().x;
    const float beyondDeadZone = x - std::clamp(x, -cameraFollowDeadZone, cameraFollowDeadZone);
    _xPosition = Lerp(_xPosition, middlePoint + beyondDeadZone, horizontalSpeed * Time::Delta());
    state.rawPosition.x = _xPosition;
}
