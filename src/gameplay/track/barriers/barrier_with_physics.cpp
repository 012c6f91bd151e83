#include "gameplay/track/barriers/barrier_with_physics.h"

#include "engine/core/random.h"
#include "engine/graphics/particle_effect.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

void BarrierWithPhysics::Initialize(Ref<IBarrierUser> barrierUser, float hp) {
    BarrierBase::Initialize(barrierUser, hp);
    Rigidbodies = Object().GetAllInChildren<RigidBody>();
    _unchildedObjectsParent = NewObject("unchildedObjectParent");
}

void BarrierWithPhysics::BrakeBarrier() {
    const int objectsToDisable = CalculatedDisabledObject();
    RandomGenerator random = Random::Fresh();
    for (int i = 0; i < objectsToDisable; ++i) {
        RigidBody& piece = *Rigidbodies.at(DestroyInOrder++);
        const Vec3 direction{static_cast<float>(random.Range(-1, 1)), forceYPosition, forceZPosition};
        piece.SetKinematic(false);
        piece.AddForceAtPosition(direction * forceMagnitude, forcePoint);
        UnchildObjects(piece.Object());
    }
    _disabledObject += objectsToDisable;
    BarrierBase::BrakeBarrier();
    PlayParticle();
}

int BarrierWithPhysics::CalculatedDisabledObject() const {
    const float lost = (barrierHealth - CurrentHealth) / barrierHealth;
    return TruncateToInt(lost * static_cast<float>(Rigidbodies.size())) - _disabledObject;
}

void BarrierWithPhysics::UnchildObjects(SceneObject& objectTransform) {
    if (objectTransform.Parent() == parent) objectTransform.SetParent(_unchildedObjectsParent);
}

void BarrierWithPhysics::PlayParticle() {
    if (woodParticle) woodParticle->Play();
}

void BarrierWithPhysics::DisableBarrierObject() {
    _unchildedObjectsParent->SetActive(false);
}
