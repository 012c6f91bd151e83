#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

class MeshRenderer;
class RigidBody;

/// A stand that bursts into its pieces, and is gone three seconds later.
class BigStand final : public Component {
public:
    std::vector<Ref<RigidBody>> rigidbodies;
    std::vector<Ref<MeshRenderer>> bigPotStandMesh;
    float explosionRadius = 0;
    float explosionForce = 0;
    float explosionYPosition = 0;
    float explosionZPosition = 0;
    /// Where the last blast was, from the stand.
    Vec3 explosionPosition;

    void Initialize(Color color);
    void BreakStandPieces();

private:
    Vec3 _explosionForceAtPosition;
    RandomGenerator _random{0};
    float _randomXPosition = 0;
};
