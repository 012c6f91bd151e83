/*
 * Gathers what the game asks of a body as velocities and a waiting angular impulse for the physics
 * step to take up. While the body is kinematic, setters and forces drop their input, so it has to
 * be let go before it is pushed.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace {

Vec3 AsImpulse(Vec3 amount, ForceMode mode) {
    // A force of 50 over a step of 0.02 seconds is an impulse of 1.
    return mode == ForceMode::Force ? amount * Time::FixedStep : amount;
}

}  // namespace

void RigidBody::SetKinematic(bool kinematic) {
    _kinematic = kinematic;
    if (kinematic) _velocity = _angularVelocity = _angularImpulse = {};
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!_kinematic) _velocity = velocity;
}

void RigidBody::SetAngularVelocity(Vec3 radiansPerSecond) {
    if (!_kinematic) _angularVelocity = radiansPerSecond;
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (!_kinematic) _velocity += AsImpulse(force, mode) / mass;
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!_kinematic) _angularImpulse += AsImpulse(torque, mode);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    AddForce(force, mode);
    // Arm cross force: a push of (1, 0, 0) one unit above the centre gives (0, 0, -1).
    AddTorque(glm::cross(worldPoint - CenterOfMass(), force), mode);
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius) {
    const Vec3 center = CenterOfMass();
    // With force 100 and radius 5, a centre 2 away gets 100 * (1 - 0.4) = 60.
    const float strength = force * (1 - InverseLerp(0, radius, glm::distance(center, origin)));
    const Vec3 direction = center == origin ? Axis::Up : Normalized(center - origin);
    // The blast meets the side that faces it, which is what makes pieces tumble.
    const Ref<Collider> collider = Object().Get<Collider>();
    const Bounds bounds = collider ? collider->WorldBounds() : Bounds{center, center};
    // Without a collider the point is the centre itself, and there is no spin.
    AddForceAtPosition(direction * strength, glm::clamp(origin, bounds.min, bounds.max));
}

Vec3 RigidBody::CenterOfMass() const {
    const Ref<Collider> collider = Object().Get<Collider>();
    return TransformPoint(Object().WorldMatrix(), collider ? collider->center : Vec3(0));
}

void RigidBody::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void RigidBody::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}
