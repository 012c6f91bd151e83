#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/world_shape.h"

class Collider;
class RigidBody;

/// What physics knows of a collider from the moment it is enabled until it is disabled.
struct ColliderEntry final : Tracked {
    explicit ColliderEntry(Collider& owner);
    ~ColliderEntry() override;

    /// Brings `shape` and `bounds` up to date; next to free for a collider at rest.
    void Refresh();
    /// Once a step: finds out whether it has `changed`, and its `travel`.
    void NoteStep();

    Collider& collider;
    /// The enabled body on the same object.
    RigidBody* body = nullptr;
    WorldShape shape;
    Bounds bounds;

    /// Whether anything that decides its contacts differs from the step before.
    bool changed = true;
    bool isTrigger = false;
    int layer = 0;
    /// The way that it is swept along in this step, and the box around all of that way.
    Vec3 travel;
    Bounds sweptBounds;
    /// Where it stood at the last step; nothing when it has only just been put here.
    std::optional<Vec3> steppedCenter;

    std::vector<ColliderEntry*> touching;
    std::unique_ptr<Obstacle> obstacle;

private:
    std::optional<std::uint32_t> _placementVersion;
    Vec3 _localCenter, _localExtents;
    bool _reshaped = true;
    bool _hadBody = false;
};

struct Contact {
    /// How far into the step the two met, 0 to 1.
    float along;
    /// Between their centres. Of two that are met at once, such as gates side by side, the nearer comes first.
    float distance;
    Ref<ColliderEntry> first, second;
};

/// The pairs that have begun to overlap in this step, in the order in which they were reached.
std::vector<Contact> FindNewContacts(const std::vector<std::unique_ptr<ColliderEntry>>& entries,
                                     const LayerMatrix& layers);
