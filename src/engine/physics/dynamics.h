#pragma once

#include <array>
#include <memory>

#include "engine/physics/physics.h"
#include "engine/physics/world_shape.h"

class RigidBody;
class btCollisionShape;
class btDiscreteDynamicsWorld;
class btRigidBody;

/// Which layers meet each other.
class LayerMatrix {
public:
    void Ignore(int a, int b) {
        _ignored.at(a) |= MaskOf(b);
        _ignored.at(b) |= MaskOf(a);
    }
    [[nodiscard]] bool Meet(int a, int b) const { return (_ignored.at(a) & MaskOf(b)) == 0; }

private:
    std::array<LayerMask, 32> _ignored{};
};

/// Bullet's world. It holds only the bodies that have been let go and the obstacles near them.
class Dynamics {
public:
    explicit Dynamics(const LayerMatrix& layers);
    ~Dynamics();

    void Step(float seconds);
    [[nodiscard]] btDiscreteDynamicsWorld& World() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

/// A shape in the dynamics for as long as this lives.
class DynamicsMember {
public:
    DynamicsMember(const DynamicsMember&) = delete;
    DynamicsMember& operator=(const DynamicsMember&) = delete;

protected:
    explicit DynamicsMember(Dynamics& dynamics);
    ~DynamicsMember();

    /// Joins the world, or follows a change. Without mass the member never moves by itself.
    void Place(const WorldShape& shape, int layer, float mass);
    void Leave();

    btDiscreteDynamicsWorld& _world;
    std::unique_ptr<btCollisionShape> _collisionShape;
    std::unique_ptr<btRigidBody> _body;
    WorldShape _shape;
};

/// A solid collider that the game places, for loose bodies to bounce off.
class Obstacle : private DynamicsMember {
public:
    explicit Obstacle(Dynamics& dynamics);

    void Follow(const WorldShape& shape, int layer) { Place(shape, layer, 0); }
};

/// A body that has been let go. Its object stays the truth: whatever else moves or scales it moves the body too.
class LooseBody : private DynamicsMember {
public:
    LooseBody(Dynamics& dynamics, RigidBody& owner);

    /// Before a step. `solid` is null for a body that collides with nothing.
    void ReadObject(const WorldShape* solid);
    /// After it.
    void WriteObject();

private:
    RigidBody& _owner;
    /// The object's placement as the last step left it.
    Mat4 _written{0};
    /// From the object's origin to the centre of the shape, before rotation.
    Vec3 _offset;
};
