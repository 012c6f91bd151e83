#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Collider;

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point, normal;
    float distance = 0;
};

namespace Physics {

/// Every layer but 2, which is kept for what rays should ignore.
inline constexpr LayerMask DefaultRaycastLayers = ~MaskOf(2);

/// The nearest enabled collider, trigger or not, where it stands now. One that holds the origin is not hit.
std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = Infinity, LayerMask layers = DefaultRaycastLayers);

/// Colliders of these two layers neither collide nor report contacts.
void IgnoreLayerCollision(int layerA, int layerB);

// The engine's steps.

/// Before the fixed updates of a step: notes where interpolated bodies stand.
void BeginStep();
/// After them: moves the bodies, then reports the new contacts in the order in which they were reached.
void Step(float seconds);

/// While one exists, interpolated bodies stand between their last two fixed steps.
class InterpolatedPoses {
public:
    InterpolatedPoses();
    ~InterpolatedPoses();
    InterpolatedPoses(const InterpolatedPoses&) = delete;
    InterpolatedPoses& operator=(const InterpolatedPoses&) = delete;
};

}  // namespace Physics
