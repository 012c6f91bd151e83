/*
 * Simulates obstacles and loose bodies in a Bullet world and carries the results back to scene
 * objects. Both kinds enter, move and leave the world through Place and Leave. For a loose body,
 * ReadObject belongs before Step, as it passes in the placement, velocities and settings, and
 * WriteObject after it, as it hands back what came of them. Each member refers to the world inside
 * its Dynamics and leaves it on destruction, so it must go before that Dynamics does.
 */
#include "engine/physics/dynamics.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_types.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace {

/// Radians a second. A push far from a small piece would otherwise spin it into a blur.
constexpr float FastestSpin = 14;
constexpr float Gravity = 9.81f;
constexpr float ObstacleFriction = 0.8f;

struct LayerFilter final : btOverlapFilterCallback {
    explicit LayerFilter(const LayerMatrix& matrix) : layers(matrix) {}

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto& a = *static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto& b = *static_cast<const btCollisionObject*>(second->m_clientObject);
        // The user index holds the layer, which Place sets before the body enters the world.
        return !(a.isStaticObject() && b.isStaticObject()) && layers.Meet(a.getUserIndex(), b.getUserIndex());
    }

    const LayerMatrix& layers;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

std::unique_ptr<btCollisionShape> MakeShape(const WorldShape& shape) {
    if (shape.isSphere) return std::make_unique<btSphereShape>(shape.extents.x);
    return std::make_unique<btBoxShape>(ToBullet(shape.extents));
}

}  // namespace

struct Dynamics::Impl {
    explicit Impl(const LayerMatrix& layers) : filter(layers) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Resting bodies no longer have their boxes refreshed at each step, which is why Place
        // must update the box of one that it moves.
        world.setForceUpdateAllAabbs(false);
    }

    // The parts that the world points to are declared ahead of it, so they are built before it and
    // destroyed after it.
    LayerFilter filter;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics(const LayerMatrix& layers) : _impl(std::make_unique<Impl>(layers)) {}

Dynamics::~Dynamics() = default;

void Dynamics::Step(float seconds) {
    // With zero substeps Bullet advances once by exactly this time, in place of cutting it into
    // fixed steps.
    _impl->world.stepSimulation(seconds, 0);
}

btDiscreteDynamicsWorld& Dynamics::World() const {
    return _impl->world;
}

DynamicsMember::DynamicsMember(Dynamics& dynamics)
    : _world(dynamics.World()), _body(std::make_unique<btRigidBody>(0.f, nullptr, nullptr)) {}

DynamicsMember::~DynamicsMember() {
    Leave();
}

void DynamicsMember::Place(const WorldShape& shape, int layer, float mass) {
    // Bullet filters a pair and picks its collision algorithm when the pair forms, so a new layer
    // or kind of shape has to leave and enter again.
    if (layer != _body->getUserIndex() || shape.isSphere != _shape.isSphere) Leave();
    if (_body->isInWorld() && shape == _shape) return;

    if (!_body->isInWorld() || shape.extents != _shape.extents) {
        _collisionShape = MakeShape(shape);
        _body->setCollisionShape(_collisionShape.get());
        btVector3 inertia;
        _collisionShape->calculateLocalInertia(mass, inertia);
        _body->setMassProps(mass, inertia);
    }
    _shape = shape;
    _body->setCenterOfMassTransform(ToBullet(shape.center, shape.rotation));
    _body->setUserIndex(layer);
    if (_body->isInWorld()) {
        _world.updateSingleAabb(_body.get());
    } else {
        // Comes after mass, placement and layer are set, because Bullet reads them as the body
        // enters.
        _world.addRigidBody(_body.get());
    }
    _body->activate();
}

void DynamicsMember::Leave() {
    if (_body->isInWorld()) _world.removeRigidBody(_body.get());
}

Obstacle::Obstacle(Dynamics& dynamics) : DynamicsMember(dynamics) {
    // Bullet multiplies the two sides' values, which leaves the bounce to the loose body.
    _body->setRestitution(1);
    // Friction is multiplied too: a loose body's 0.5 against this 0.8 gives 0.4.
    _body->setFriction(ObstacleFriction);
}

LooseBody::LooseBody(Dynamics& dynamics, RigidBody& owner) : DynamicsMember(dynamics), _owner(owner) {
    // Otherwise entering the world would replace the body's own gravity, which ReadObject sets,
    // with the world's.
    _body->setFlags(BT_DISABLE_WORLD_GRAVITY);
}

void LooseBody::ReadObject(const WorldShape* solid) {
    const SceneObject& object = _owner.Object();
    // What has been scaled away stays where it is, in place of falling for ever.
    if (IsCollapsed(object.WorldMatrix()) || (solid && solid->IsEmpty())) return Leave();

    // Without a solid shape the body still needs inertia, so it gets a sphere, and the flag set
    // below keeps that sphere from pushing anything.
    WorldShape shape = solid ? *solid : WorldShape{true, object.Position(), {}, Vec3(0.5f)};
    shape.rotation = object.Rotation();
    // Kept in the object's own space, for WriteObject to take off again: with an offset of 2 along
    // x and no rotation, a body at 5 puts the object at 3.
    _offset = glm::conjugate(shape.rotation) * (shape.center - object.Position());
    const bool resized = glm::distance(shape.extents, _shape.extents) > 1e-4f;
    // A matrix other than the one WriteObject left means that something else has moved the object.
    // Otherwise the body keeps the placement that the simulation gave it.
    if (!_body->isInWorld() || object.WorldMatrix() != _written || resized || object.Layer() != _body->getUserIndex()) {
        // No finite centre equals this, so Place cannot return early, while the old extents still
        // tell it whether to rebuild the shape.
        _shape.center = Vec3(Infinity);  // The body has moved since it was last placed.
        Place(shape, object.Layer(), _owner.mass);
    }

    _body->setCollisionFlags(solid ? 0 : btCollisionObject::CF_NO_CONTACT_RESPONSE);
    _body->setRestitution(_owner.bounciness);
    _body->setFriction(_owner.friction);
    _body->setDamping(_owner.linearDamping, _owner.angularDamping);
    _body->setGravity(ToBullet(Vec3(0, _owner.useGravity ? -Gravity : 0, 0)));
    // A fast ball must not pass through the floor between two steps.
    _body->setCcdMotionThreshold(shape.isSphere ? shape.extents.x : 0);
    // The threshold of 0 that boxes get switches Bullet's sweep off, so this radius matters for
    // spheres alone.
    _body->setCcdSweptSphereRadius(shape.extents.x * 0.8f);

    btVector3 spin =
        ToBullet(_owner._angularVelocity) + _body->getInvInertiaTensorWorld() * ToBullet(_owner._angularImpulse);
    // Shortens the spin but keeps its axis: a length of 28 is scaled by 14 / 28.
    if (spin.length() > FastestSpin) spin *= FastestSpin / spin.length();
    _owner._angularImpulse = {};
    // Setting a velocity does not wake a sleeping body in Bullet, so a changed one has to.
    if (ToBullet(_owner._velocity) != _body->getLinearVelocity() || spin != _body->getAngularVelocity()) {
        _body->activate();
    }
    _body->setLinearVelocity(ToBullet(_owner._velocity));
    _body->setAngularVelocity(spin);
}

void LooseBody::WriteObject() {
    if (!_body->isInWorld()) return;
    _owner._velocity = FromBullet(_body->getLinearVelocity());
    _owner._angularVelocity = FromBullet(_body->getAngularVelocity());
    // A sleeping body has not moved, so its object is left untouched.
    if (!_body->isActive()) return;

    SceneObject& object = _owner.Object();
    const Quat rotation = FromBullet(_body->getOrientation());
    object.SetRotation(rotation);
    object.SetPosition(FromBullet(_body->getCenterOfMassPosition()) - rotation * _offset);
    // Read back from the object, so that the exact comparison in ReadObject holds until something
    // else moves it.
    _written = object.WorldMatrix();
}
