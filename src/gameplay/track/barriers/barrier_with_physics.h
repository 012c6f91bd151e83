#pragma once

#include <vector>

#include "engine/core/math.h"
#include "gameplay/track/barriers/barrier_base.h"

class ParticleEffect;
class RigidBody;

/// A wooden barrier whose pieces come loose in proportion to the health that it has lost.
class BarrierWithPhysics final : public BarrierBase {
public:
    float forceMagnitude = 0;
    /// The y and z of the push on a freed piece.
    float forceYPosition = 0, forceZPosition = 0;
    /// The world point at which it is pushed.
    Vec3 forcePoint;
    /// May be missing.
    Ref<ParticleEffect> woodParticle;
    std::vector<Ref<RigidBody>> Rigidbodies;

    void Initialize(Ref<IBarrierUser> barrierUser, float hp) override;
    void BrakeBarrier() override;

private:
    void PlayParticle() override;
    void DisableBarrierObject() override;
    /// Works out how many pieces this hit frees.
    void CalculatedDisabledObject();
    void UnchildObjects(SceneObject& objectTransform);

    Vec3 _forcePosition;
    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<SceneObject>> _unchildedObjectsList;
    Ref<SceneObject> _unchildedObjectsParent;
    int _objectsToDisable = 0;
    int _disabledObject = 0;
};
