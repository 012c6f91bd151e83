#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// A shape that rays hit, bodies bounce off or, as a trigger, only reports being entered. It follows its object's
/// placement and layer, belongs to the `RigidBody` on the same object if there is one, and is switched with
/// `SetEnabled`. Contacts are reported where at least one of the two colliders has a body.
class Collider : public Component {
public:
    bool isTrigger = false;
    /// In the object's own space. May be changed at any time, like the size.
    Vec3 center;

    [[nodiscard]] virtual Bounds WorldBounds() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    [[nodiscard]] Bounds WorldBounds() const override;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    [[nodiscard]] Bounds WorldBounds() const override;
};
