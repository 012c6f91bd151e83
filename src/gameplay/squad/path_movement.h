#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// Moves a hoop through its waypoints, once.
class PathMovement final : public Component {
public:
    /// The path takes a second for each this many units that it gains along the track.
    static constexpr float Duration = 10;

    bool hasPath = false;
    /// Each from the one before it, the first from where the hoop stands.
    std::vector<Vec3> wayPoints;

    void DoPathMovement();
    void StopPathMovement();

private:
    float _totalDistance = 0;
    /// The seconds that the path takes.
    float _speed = 0;
    Sequence _doPathSequence;
};

/// A trigger on the track that sets a hoop moving when the squad passes.
class PlayerTrigger final : public Component {
public:
    Ref<PathMovement> hoopEntity;

private:
    void OnTriggerEnter(Collider& other) override;
};
