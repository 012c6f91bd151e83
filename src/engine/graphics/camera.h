#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class VirtualCamera;

struct CameraState {
    Vec3 rawPosition;
    Quat rotation;
    float fieldOfView = 58;
};

/// The eye that the world is drawn from, looking along its object's +z. While any virtual camera is live, the one
/// of the highest priority places it, blending from the last.
class Camera final : public Component {
public:
    /// Vertical, in degrees.
    float fieldOfView = 58;
    /// On a screen narrower than this (width / height) the view keeps its width and grows in height instead.
    float narrowestAspect = 0;
    float nearPlane = 0.5f;
    bool orthographic = false;
    /// Half the height seen, when orthographic.
    float orthographicSize = 5;
    float blendSeconds = 0.8f;
    /// What the view is kept clear for. Whatever gives way (`Fading::givesWay`) starts to fade once it is
    /// `clearing.x` nearer to the eye than this object, along the camera's heading, and is gone at `clearing.y`.
    Ref<SceneObject> keepInView;
    Vec2 clearing{0, 2.5f};

    /// The live camera made last.
    static Ref<Camera> Main();

    [[nodiscard]] Mat4 ViewMatrix() const;
    [[nodiscard]] Mat4 ProjectionMatrix() const;
    /// Screen points are pixels from the bottom left; their z is the distance in front of the camera.
    [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 point) const;
    [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 point) const;
    [[nodiscard]] Ray ScreenPointToRay(Vec2 point) const;

    /// The engine's step: evaluates the virtual cameras and places the camera.
    static void UpdateAll();

private:
    /// A virtual camera that has a share in the picture.
    struct Shot {
        Ref<VirtualCamera> source;
        CameraState state;
        float seconds = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Follow(VirtualCamera& leader, float deltaTime);
    /// Half the width and height seen at a distance in front of the camera.
    [[nodiscard]] Vec2 HalfView(float distance) const;

    /// Oldest first; each fades in over those before it.
    std::vector<Shot> _shots;
};

enum class CameraStage { Body, Aim, Noise };

/// A component beside a virtual camera that may adjust it after each stage.
class CameraExtension : public Component {
public:
    virtual void AfterStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float deltaTime) = 0;
};

/// The noise stage of the virtual camera on the same object.
class CameraNoise final : public Component {
public:
    float amplitudeGain = 0;
    float frequency = 12;
};

/// A point of view. Without a target to follow it stands at its object; without one to look at it turns as its
/// object does.
class VirtualCamera final : public Component {
public:
    int priority = 0;
    float fieldOfView = 58;
    Ref<SceneObject> follow;
    Vec3 followOffset;
    Ref<SceneObject> lookAt;
    Vec3 lookAtOffset;

private:
    friend class Camera;

    void OnEnable() override;
    void OnDisable() override;
    void Evaluate(float deltaTime);
    void FinishStage(CameraStage stage, float deltaTime);

    CameraState _state;
};
