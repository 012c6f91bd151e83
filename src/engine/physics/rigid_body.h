#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

enum class ForceMode {
    /// Acts for the next fixed step.
    Force,
    Impulse
};

enum class RigidbodyInterpolation { None, Interpolate };

/// Lets physics move its object. While kinematic the game moves the object instead, and a trigger on it is swept
/// from step to step, so that nothing on its way is missed. Forces on a kinematic body do nothing.
/// A body that has been let go collides as the first solid collider of its object.
class RigidBody final : public Component {
public:
    float mass = 1;
    float bounciness = 0.2f;
    float friction = 0.6f;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool useGravity = true;
    /// Whether what fixed steps do to the object is smoothed for drawing.
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

    [[nodiscard]] bool IsKinematic() const { return _kinematic; }
    /// A body that is let go starts at rest. Forces may follow in the same call.
    void SetKinematic(bool kinematic);

    [[nodiscard]] Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 radiansPerSecond);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    /// A force away from `origin` that falls from `force` there to nothing at `radius`.
    void AddExplosionForce(float force, Vec3 origin, float radius);

private:
    friend class LooseBody;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] Vec3 CenterOfMass() const;

    bool _kinematic = true;
    bool _wasLoose = false;
    Vec3 _velocity, _angularVelocity;
    /// Waits for the next step, which knows the body's inertia.
    Vec3 _angularImpulse;
};
