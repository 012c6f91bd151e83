#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

/// An upright rectangle in x and y that only the flat ray casts see. It moves and scales with its object.
class Collider2D final : public Component {
public:
    Vec2 center;
    Vec2 size{1};

    [[nodiscard]] Rect WorldRect() const;
};

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point;
    float distance = 0;
};

namespace Physics2D {

/// The nearest collider along a ray in x and y. One that holds the origin is hit there.
std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers);

/// The nearest collider that a ray through space pierces, each standing at its object's z.
std::optional<RaycastHit2D> GetRayIntersection(Ray ray, float maxDistance, LayerMask layers);

}  // namespace Physics2D
