#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

struct ColliderEntry;
struct WorldShape;

/// A shape that rays hit, bodies bounce off or, as a trigger, only reports being entered. It follows its object's
/// placement and layer, belongs to the `RigidBody` on the same object if there is one, and is switched with
/// `SetEnabled`. Contacts are reported where at least one of the two colliders has a body.
class Collider : public Component {
public:
    bool isTrigger = false;
    /// In the object's own space. May be changed at any time, like the size.
    Vec3 center;

    [[nodiscard]] Bounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnParentChanged() override;
    void OnDisable() override;

private:
    friend struct ColliderEntry;
    friend class PhysicsWorld;

    /// Half of the size, in the object's own space.
    [[nodiscard]] virtual Vec3 Extents() const = 0;
    [[nodiscard]] virtual bool IsSphere() const = 0;
    [[nodiscard]] WorldShape Shape() const;

    ColliderEntry* _entry = nullptr;
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

private:
    [[nodiscard]] Vec3 Extents() const override { return size * 0.5f; }
    [[nodiscard]] bool IsSphere() const override { return false; }
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

private:
    [[nodiscard]] Vec3 Extents() const override { return Vec3(radius); }
    [[nodiscard]] bool IsSphere() const override { return true; }
};
