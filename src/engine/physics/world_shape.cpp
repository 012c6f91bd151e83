/*
 * Places boxes and spheres in the world and answers two questions about them: where a ray enters
 * one, and how far along a move one first touches another. Rays are solved directly, moves by
 * repeated distance queries to Bullet. A shape scaled away gets zero extents from Placed, and both
 * queries pass over it.
 */
#include "engine/physics/world_shape.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_types.h"

namespace {

constexpr float SmallestExtent = 1e-3f;
/// Shapes this close are touching.
constexpr float TouchingGap = 1e-3f;

float Largest(Vec3 vector) {
    return std::max({vector.x, vector.y, vector.z});
}

std::optional<ShapeHit> IntersectSphere(const Ray& ray, Vec3 center, float radius) {
    const Vec3 toCenter = center - ray.origin;
    const float along = glm::dot(toCenter, ray.direction);
    const Vec3 aside = toCenter - ray.direction * along;
    // Pythagoras: with radius 5 and the ray passing 3 from the centre, the half chord is 4; a
    // centre 10 along then gives an entry at 6.
    const float halfChordSquared = radius * radius - glm::dot(aside, aside);
    if (halfChordSquared < 0) return {};
    const float distance = along - std::sqrt(halfChordSquared);
    if (distance < 0) return {};
    return ShapeHit{distance, (ray.direction * distance - toCenter) / radius};
}

std::optional<ShapeHit> IntersectBox(const Ray& ray, const WorldShape& box) {
    const Quat toLocal = glm::conjugate(box.rotation);
    const Vec3 origin = toLocal * (ray.origin - box.center);
    const Vec3 direction = toLocal * ray.direction;
    // Starts below any distance, so that an origin inside the box ends with a negative entry,
    // which counts as no hit.
    ShapeHit entry{-Infinity, {}};
    float exit = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > box.extents[axis]) return {};
            continue;
        }
        // The face the ray leaves through on this axis; it enters by the opposite one. From -3 in
        // direction +1 with extent 1, it enters at 2 and leaves at 4.
        const float farSide = std::copysign(box.extents[axis], direction[axis]);
        const float distance = (-farSide - origin[axis]) / direction[axis];
        if (distance > entry.distance) {
            entry = {distance, {}};
            entry.normal[axis] = farSide > 0 ? -1 : 1;
        }
        exit = std::min(exit, (farSide - origin[axis]) / direction[axis]);
    }
    if (entry.distance < 0 || entry.distance > exit) return {};
    return ShapeHit{entry.distance, box.rotation * entry.normal};
}

/// A box as it is, or a sphere as its centre with a skin around it.
struct Core {
    explicit Core(const WorldShape& shape) : box(btVector3(1, 1, 1)), skin(shape.isSphere ? shape.extents.x : 0) {
        // Bullet's setMargin also changes the stored dimensions, so the real ones are set after
        // it.
        box.setMargin(0);
        box.setImplicitShapeDimensions(ToBullet(shape.isSphere ? Vec3(0) : shape.extents));
    }

    btBoxShape box;
    float skin;
};

}  // namespace

bool IsCollapsed(const Mat4& matrix) {
    // Put as a negation so that a determinant that is not a number counts as collapsed.
    return !(std::abs(glm::determinant(glm::mat3(matrix))) > 1e-9f);
}

WorldShape WorldShape::Placed(const Mat4& matrix, bool isSphere, Vec3 center, Vec3 extents) {
    WorldShape shape{isSphere, TransformPoint(matrix, center)};
    if (IsCollapsed(matrix)) return shape;

    const Vec3 right = matrix[0], up = matrix[1], forward = matrix[2];
    const Vec3 scaled = glm::abs(extents) * Vec3(glm::length(right), glm::length(up), glm::length(forward));
    if (Largest(scaled) < SmallestExtent) return shape;
    // A flat box keeps a little thickness: (2, 0, 1) becomes (2, 0.001, 1). A sphere takes its
    // largest scaled axis and so stays a sphere.
    shape.extents = isSphere ? Vec3(Largest(scaled)) : glm::max(scaled, SmallestExtent);
    if (!isSphere) {
        // A mirrored box is the same box, so two of its axes say all.
        const Vec3 x = glm::normalize(right);
        // Cross products give right angles even under shear, which the conversion to a quaternion
        // needs.
        const Vec3 z = glm::normalize(glm::cross(x, up));
        shape.rotation = glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
    }
    return shape;
}

Bounds WorldShape::GetBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach = glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z;
    return {center - reach, center + reach};
}

std::optional<ShapeHit> Intersect(const Ray& ray, const WorldShape& shape) {
    if (shape.IsEmpty()) return {};
    return shape.isSphere ? IntersectSphere(ray, shape.center, shape.extents.x) : IntersectBox(ray, shape);
}

std::optional<float> FirstTouch(const WorldShape& moving, Vec3 travel, const WorldShape& other) {
    if (moving.IsEmpty() || other.IsEmpty()) return {};
    const Core movingCore(moving), otherCore(other);
    // Measured from the other shape, which keeps the precision far down a track.
    const btTransform otherPose = ToBullet({}, other.rotation);
    const Vec3 start = moving.center - other.center - travel;

    // Each round advances as far as is certainly free: up to the plane that separates the two.
    constexpr int MostRounds = 32;
    float along = 0;
    for (int round = 0; round < MostRounds; ++round) {
        btGjkEpaSolver2::sResults nearest;
        const btTransform pose = ToBullet(start + travel * along, moving.rotation);
        // Distance fails once the boxes overlap, which ends the search as a touch.
        if (!btGjkEpaSolver2::Distance(&movingCore.box, pose, &otherCore.box, otherPose, {0, 0, 1}, nearest)) break;
        const float gap = nearest.distance - movingCore.skin - otherCore.skin;
        if (gap <= TouchingGap) break;
        const float closing = glm::dot(travel, glm::normalize(FromBullet(nearest.witnesses[1] - nearest.witnesses[0])));
        // The rest of the way can't close the gap. Past this line closing is above 0, so it can be
        // divided by: a gap of 2 at closing 10 advances along by 0.2.
        if (closing * (1 - along) < gap - TouchingGap) return {};
        along = std::min(along + gap / closing, 1.f);
    }
    // Also reached when the rounds run out: a gap that closes so slowly counts as a touch.
    return along;
}
