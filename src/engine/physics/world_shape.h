#pragma once

#include <optional>

#include "engine/core/math.h"

/// A collider's box or sphere as it stands in the world.
struct WorldShape {
    bool isSphere = false;
    Vec3 center;
    Quat rotation;
    /// Half of the size; the radius three times for a sphere; zero for a shape that has been scaled away.
    Vec3 extents;

    /// The shape with that centre and those extents in the space that `matrix` places.
    static WorldShape Placed(const Mat4& matrix, bool isSphere, Vec3 center, Vec3 extents);

    [[nodiscard]] bool IsEmpty() const { return extents == Vec3(0); }
    [[nodiscard]] Bounds GetBounds() const;
    bool operator==(const WorldShape&) const = default;
};

struct ShapeHit {
    float distance;
    Vec3 normal;
};

/// Whether the matrix flattens what it places, so that nothing in its space has a size.
bool IsCollapsed(const Mat4& matrix);

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

inline Bounds Union(const Bounds& a, const Bounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Where a ray with a direction of length 1 enters the shape; nothing when it starts inside.
std::optional<ShapeHit> Intersect(const Ray& ray, const WorldShape& shape);

/// `moving` has come to where it stands by `travel`. How far along that way, 0 to 1, did it first touch `other`?
std::optional<float> FirstTouch(const WorldShape& moving, Vec3 travel, const WorldShape& other);
