/*
 * Steers the virtual cameras through one process-wide SharedState, which OnCreate fills, so a
 * controller must exist before the static calls are used. SwapCamera records the live camera and
 * SetFov acts on that one. PlayShake starts a shake that Update fades out. CameraLock works apart
 * from this state and corrects only the sideways position of its own camera.
 */
#include "gameplay/squad/camera_controller.h"

#include <algorithm>

#include "engine/core/process_state.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"

namespace {
constexpr int LivePriority = 10;
}

struct CameraController::SharedState {
    CameraTable _cameras;
    CameraType _lastCameraType = CameraType::StartCamera;
    float _lastFov = 0;
    Ref<CameraNoise> _shakeCameraMultiChannelPerlin;
    float _shakeTimerCurrent = 0;
    float _shakeTimerTotal = 0;
    float _startIntensity = 0;
};

CameraController::SharedState& CameraController::Shared() {
    return ProcessWide<SharedState>();
}

VirtualCamera& CameraController::CameraOf(CameraType type) {
    return *Shared()._cameras.GetValue(type);
}

void CameraController::OnCreate() {
    Shared()._cameras = cameras;
    Shared()._lastFov = minMaxFov.x;
}

void CameraController::SwapCamera(CameraType cameraType) {
    // Zeroing every row first leaves the chosen camera alone at the top priority.
    for (const auto& row : Shared()._cameras) SetCameraPriority(row.Key(), 0);
    SetCameraPriority(cameraType, LivePriority);
    Shared()._lastCameraType = cameraType;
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
    SharedState& shared = Shared();
    // The camera's object needs a CameraNoise, as the next line uses it unchecked.
    shared._shakeCameraMultiChannelPerlin = CameraOf(cameraType).Object().Get<CameraNoise>();
    shared._shakeCameraMultiChannelPerlin->amplitudeGain = shared._startIntensity = intensity;
    shared._shakeTimerTotal = shared._shakeTimerCurrent = time;
}

void CameraController::Update() {
    SharedState& shared = Shared();
    if (shared._shakeTimerCurrent <= 0 || !shared._shakeCameraMultiChannelPerlin) return;
    shared._shakeTimerCurrent -= Time::Delta();
    // With intensity 4 and 0.5 of 2 seconds left, the progress is 0.75 and the gain 1. The total
    // is above zero here, since it started equal to the current timer.
    shared._shakeCameraMultiChannelPerlin->amplitudeGain =
        Lerp(shared._startIntensity, 0, 1 - shared._shakeTimerCurrent / shared._shakeTimerTotal);
}

void CameraController::SetFov(float normalizedCharacterLevel, bool instant) {
    const float end = Shared()._lastFov = Lerp(minMaxFov.x, minMaxFov.y, normalizedCharacterLevel);
    // The camera is looked up at each step, so a tween under way moves on to the new camera after
    // a swap.
    const auto setFov = [](float degrees) { CameraOf(Shared()._lastCameraType).fieldOfView = degrees; };
    if (instant) {
        setFov(end);
    } else {
        Tweens::Value(this, CameraOf(Shared()._lastCameraType).fieldOfView, end, fovDuration, setFov).SetEase(fovEase);
    }
}

void CameraLock::AfterStage(VirtualCamera& /*camera*/, CameraStage stage, CameraState& state, float /*deltaTime*/) {
    if (stage != CameraStage::Body) return;
    const float x = objectToFollow->Position().x;
    // Zero inside the dead zone and the excess outside it: with a zone of 1.2, x = 1.5 gives 0.3
    // and x = -1 gives 0.
    const float beyondDeadZone = x - std::clamp(x, -cameraFollowDeadZone, cameraFollowDeadZone);
    // Covers a share of the remaining gap each frame, so the camera slows as it closes in.
    _xPosition = Lerp(_xPosition, middlePoint + beyondDeadZone, horizontalSpeed * Time::Delta());
    state.rawPosition.x = _xPosition;
}
