/*
 * Frees a wooden barrier's rigid bodies in step with its lost health. Each hit works out how many
 * pieces should be loose by now, pushes the missing ones off in list order through
 * `DestroyInOrder`, and gathers them under a separate holder, which is switched off when the
 * barrier is disabled. `CurrentHealth` must be lowered before `BrakeBarrier` runs.
 */
#include "gameplay/track/barriers/barrier_with_physics.h"

#include "engine/core/random.h"
#include "engine/graphics/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

void BarrierWithPhysics::Initialize(Ref<IBarrierUser> barrierUser, float hp) {
    BarrierBase::Initialize(barrierUser, hp);
    Rigidbodies = Object().GetAllInChildren<RigidBody>();
    for (const auto& piece : Rigidbodies) _colliders.push_back(piece->Object().Get<Collider>());
    _unchildedObjectsList.clear();
    _unchildedObjectsParent = NewObject("unchildedObjectParent");
}

void BarrierWithPhysics::BrakeBarrier() {
    CalculatedDisabledObject();
    RandomGenerator random = Random::Fresh();
    for (int i = 0; i < _objectsToDisable; ++i) {
        RigidBody& piece = *Rigidbodies.at(DestroyInOrder++);
        _forcePosition = {static_cast<float>(random.Range(-1, 1)), forceYPosition, forceZPosition};
        piece.SetKinematic(false);
        piece.AddForceAtPosition(_forcePosition * forceMagnitude, forcePoint);
        UnchildObjects(piece.Object());
    }
    _disabledObject += _objectsToDisable;
    BarrierBase::BrakeBarrier();
    PlayParticle();
}

void BarrierWithPhysics::CalculatedDisabledObject() {
    const float lost = (barrierHealth - CurrentHealth) / barrierHealth;
    // Counts from the total loss, not from this hit alone, so rounding down never adds up. Ten
    // pieces and 4 health give 2, 3, 2 and 3 freed pieces over four single-point hits.
    // `barrierHealth` must not be zero.
    _objectsToDisable = TruncateToInt(lost * static_cast<float>(Rigidbodies.size())) - _disabledObject;
}

void BarrierWithPhysics::UnchildObjects(SceneObject& objectTransform) {
    if (objectTransform.Parent() != parent) return;
    objectTransform.SetParent(_unchildedObjectsParent);
    _unchildedObjectsList.emplace_back(objectTransform);
}

void BarrierWithPhysics::PlayParticle() {
    if (woodParticle) woodParticle->Play();
}

void BarrierWithPhysics::DisableBarrierObject() {
    _unchildedObjectsParent->SetActive(false);
}
