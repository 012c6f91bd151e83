/*
 * Casts rays against upright rectangles by walking through the scene's live colliders and keeping
 * the nearest hit. Both public casts share one search: the flat one lays ray and rectangles at z
 * 0, the other keeps each object's z.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace {

/// How far along the ray it enters the box; infinite when it never does.
float EntryDistance(const Ray& ray, const Bounds& box) {
    float enter = 0;
    float leave = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - ray.origin[axis];
        const float toMax = box.max[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // An axis the ray doesn't move along can't be divided by; there the origin must already
        // lie between the two sides.
        if (speed != 0) {
            enter = std::max(enter, std::min(toMin / speed, toMax / speed));
            leave = std::min(leave, std::max(toMin / speed, toMax / speed));
        } else if (toMin > 0 || toMax < 0) {
            return Infinity;
        }
    }
    // A box without depth has enter equal to leave: from z -10 straight towards z 5 both are 15,
    // still a hit. A box behind has a negative leave and misses, since enter starts at 0.
    return enter <= leave ? enter : Infinity;
}

enum class Depth { Ignored, Kept };

std::optional<RaycastHit2D> Nearest(Ray ray, float maxDistance, LayerMask layers, Depth depth) {
    ray.direction = Normalized(ray.direction);
    std::optional<RaycastHit2D> nearest;
    for (const Ref<Collider2D>& collider : FindAll<Collider2D>()) {
        if (!collider->IsLive() || !(layers & MaskOf(collider->Object().Layer()))) continue;
        const Rect rect = collider->WorldRect();
        const float z = depth == Depth::Kept ? collider->Object().Position().z : 0;
        const float distance = EntryDistance(ray, {{rect.Min(), z}, {rect.Max(), z}});
        // A miss is infinite and falls to the second test even when maxDistance is infinite too.
        if (distance > maxDistance || distance >= (nearest ? nearest->distance : Infinity)) continue;
        nearest = {collider, Vec2(ray.origin + ray.direction * distance), distance};
    }
    return nearest;
}

}  // namespace

Rect Collider2D::WorldRect() const {
    const Bounds box = Bounds{{center - size / 2.f, 0}, {center + size / 2.f, 0}}.Transformed(Object().WorldMatrix());
    return {box.min.x, box.min.y, box.Size().x, box.Size().y};
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers) {
    return Nearest({{origin, 0}, {direction, 0}}, maxDistance, layers, Depth::Ignored);
}

std::optional<RaycastHit2D> Physics2D::GetRayIntersection(Ray ray, float maxDistance, LayerMask layers) {
    return Nearest(ray, maxDistance, layers, Depth::Kept);
}
