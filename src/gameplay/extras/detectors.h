#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class BoxCollider;

/// A trigger box that can be resized. Each kind reports contacts with one tag.
class Detector : public Component {
public:
    Ref<BoxCollider> detectorCollider;

    void UpdateSizeDetector(Vec3 size, Vec3 center);
};

class CollectableDetector final : public Detector {
public:
    Action<SceneObject&> ContactCollectableAction;

private:
    void OnTriggerEnter(Collider& other) override;
};

class ObstacleDetector final : public Detector {
public:
    Action<SceneObject&> ContactObstacleAction;

private:
    void OnTriggerEnter(Collider& other) override;
};

class PlayerRoadDetector final : public Detector {
public:
    /// With half the road's width, and its x.
    Action<float, float> NewRoadContactAction;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Reports contacts with an authored tag.
class TriggerHandler final : public Component {
public:
    std::string tagName;
    Action<SceneObject&> OnTriggered;

    void Enable();
    void Disable();

private:
    void OnTriggerEnter(Collider& other) override;
};
