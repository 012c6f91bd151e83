/*
 * Hands each call on to the process's one PhysicsWorld. InterpolatedPoses ties two of them to a
 * scope, so that leaving it, by an early return too, puts the stepped poses back.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace Physics {

std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask layers) {
    return PhysicsWorld::Current().Raycast(ray, maxDistance, layers);
}

void IgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld::Current().layers.Ignore(layerA, layerB);
}

void BeginStep() {
    PhysicsWorld::Current().BeginStep();
}

void Step(float seconds) {
    PhysicsWorld::Current().Step(seconds);
}

InterpolatedPoses::InterpolatedPoses() {
    PhysicsWorld::Current().ShowInterpolatedPoses();
}

InterpolatedPoses::~InterpolatedPoses() {
    PhysicsWorld::Current().RestorePoses();
}

}  // namespace Physics
