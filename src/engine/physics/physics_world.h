#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider_entry.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/physics.h"
#include "engine/scene/roster.h"

class SceneObject;

/// The enabled colliders and bodies of the running application; what stands behind `Physics`.
class PhysicsWorld {
public:
    static PhysicsWorld& Current();

    LayerMatrix layers;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask mask);
    void BeginStep();
    void Step(float seconds);

    void ShowInterpolatedPoses();
    void RestorePoses();

private:
    /// Where an object stands under its parent.
    struct Pose {
        Ref<SceneObject> parent;
        Vec3 position;
        Quat rotation;

        static Pose Of(const SceneObject& object);
        bool operator==(const Pose&) const = default;
    };
    /// How the last step moved an interpolated body.
    struct Stride {
        Ref<RigidBody> body;
        Pose from, to;
        bool isShownBetween = false;
    };

    static void SetBodyOfColliders(SceneObject& object, RigidBody* body);
    static const WorldShape* SolidShapeOf(const RigidBody& body);
    void MoveLooseBodies(float seconds);
    void PlaceObstacles(const std::optional<Bounds>& reach);

    Dynamics _dynamics{layers};
    /// In the order of their colliders' creation.
    std::vector<std::unique_ptr<ColliderEntry>> _entries;
    Roster<RigidBody> _bodies;
    /// By the serial of their component.
    std::map<std::uint64_t, LooseBody> _loose;
    std::vector<Stride> _strides;
};
